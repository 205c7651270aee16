#pragma once
// The report query of a data module by its name: found among the module's children, or
// made on the account-set connection (read only) the first time a window asks for it.
// The sales reports keep theirs on the central data module until the sales module holds
// them.
#include <QString>

class QObject;

namespace tl::db {
class Dataset;
}

namespace tl::reports {

tl::db::Dataset* report_query(QObject* module, const QString& name);

}  // namespace tl::reports
