#pragma once
// The report-definition tables of the system, in the order the definition editor lists
// them. The editor opens no other table.
#include <QStringList>

namespace tl::reports {

const QStringList& definition_tables();

}  // namespace tl::reports
