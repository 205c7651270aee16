#pragma once
// The report query of a business data module, by the module's and the query's names
// ("DM_JXC_CG", "adoq_jxc_cg_rkrep"): the module's own query when it has one, otherwise
// one made (read only, on the account-set connection) the first time a window asks. A
// client that did not create the module (a test signed in with DM alone) gets it on DM.
#include <QString>

namespace tl::db {
class Dataset;
}

namespace tl::reports {

tl::db::Dataset* report_query(const QString& module, const QString& name);

}  // namespace tl::reports
