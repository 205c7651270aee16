/*
 * Creates the S/N report queries together with their module and registers the function that builds
 * it.
 */
#include "reports/dm_xlh.h"

#include "shell/data_modules.h"

namespace tl::reports {

TDM_XLH::TDM_XLH(QObject* owner) : QObject(owner) {
    setObjectName("DM_XLH");
    // Windows find their query by these names, so a rename must be made on both sides.
    for (const char* name : {"adoq_xlh_csh_rep", "adoq_xlh_cg_rep", "adoq_xlh_xs_rep", "adoq_xlh_kc_rep",
                             "adoq_xlh_licheng_rep", "adoq_xlh_rep_qt", "adoq_xlh_rep_lt", "adoq_xlh_rep_scrk"})
        tl::shell::module_query(this, name, false, true);
}

void register_serial_data_module() {
    tl::shell::register_data_module("TDM_XLH", [](QObject* owner) { return new TDM_XLH(owner); });
}

}  // namespace tl::reports
