#pragma once
// The report query of a business data module, by the module's and the query's names
// ("DM_JXC_CG", "adoq_jxc_cg_rkrep"): the module's own query when it has one, otherwise
// one made (read only, on the account-set connection) the first time a window asks. While
// the module is not part of the build, the central data module DM holds the query.
#include <QString>

namespace tl::db {
class Dataset;
}

namespace tl::reports {

tl::db::Dataset* report_query(const QString& module, const QString& name);

}  // namespace tl::reports
