/*
 * Holds the fixed list of report-definition table names and hands it out by reference.
 */
#include "reports/definition_tables.h"

namespace tl::reports {

const QStringList& definition_tables() {
    // Built on the first call and kept from then on, so later calls share one list. A new
    // definition table needs its name here as well as in its window's description.
    static const QStringList tables = {
        "jxc_cg_ydrep_set",   "jxc_cg_rkrep_set",    "jxc_cg_threp_set",    "jxc_xs_ydrep_set",   "jxc_xs_ckrep_set",
        "jxc_xs_threp_set",   "jxc_xs_lrrep_set",    "jxc_cg_yyrep_set",    "jxc_xs_ssrep_set",   "jxc_kucunrep_set",
        "jxc_kcqtrep_set",    "jxc_kucun_js_set",    "jxc_kuling_rep_set",  "jxc_xlh_rep_set",    "jxc_cc_csh_rep_set",
        "jxc_cc_kcsl_rep_set", "jxc_cc_cg_rep_set",  "jxc_cc_xs_rep_set",   "jxc_cc_ltqt_rep_set", "jxc_lingrep_set",
        "jxc_ltuirep_set",    "jxc_qtchururep_set",  "jxc_zuchairep_set",   "jxc_scrkrep_set",    "a_fykzrep_set",
        "a_qtsrrep_set",      "a_qtkxrep_set",       "h_rep_set",           "gz_rep_set",         "pos_rep_set",
        "pici_tiaojia_set",
    };
    return tables;
}

}  // namespace tl::reports
