#pragma once
// The report-definition tables of the system. The definition editor opens no other table.
#include <QStringList>

namespace tl::reports {

const QStringList& definition_tables();

}  // namespace tl::reports
