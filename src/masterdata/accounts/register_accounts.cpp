#include "masterdata/accounts/money_account_windows.h"
#include "masterdata/accounts/subject_windows.h"
#include "masterdata/accounts/tax_rate_windows.h"
#include "masterdata/dictionaries/master_references.h"
#include "masterdata/register_masterdata.h"
#include "shell/window_openers.h"

namespace tl::masterdata {

namespace {

// Every table known to name an account or a tax rate; row_in_use counts those the
// account set has. A bank transfer names two accounts, the paying one too.
void register_account_references() {
    register_references("zl_zhanghu", "zhid",
                        {"jxc_cg_yf_zhu", "jxc_cg_yy_zhu", "jxc_xs_ys_zhu", "jxc_xs_ss_zhu", "a_fykz_zhu", "a_qtsr_zhu",
                         "a_qtkx_zhu", "pos_jk_mx", "h_chong"});
    tl::shell::register_reference("zl_zhanghu", "a_bank_zhu", "zhid_r");
    tl::shell::register_reference("zl_zhanghu", "a_bank_zhu", "zhid_c");
    // The outlet an account, a tax rate or a subject belongs to stays while it does.
    for (const char* table : {"zl_zhanghu", "zl_tv", "zl_qt_km"})
        tl::shell::register_reference("csys_wd", table, "wid");

    register_references(
        "zl_tv", "tid",
        {"jxc_cg_rk_zhu", "jxc_xs_ck_zhu", "jxc_cg_th_zhu", "jxc_xs_th_zhu", "jxc_xs_yd_zhu", "h_huan_zhu"});
}

}  // namespace

void register_account_windows() {
    using tl::shell::register_window;
    register_window("Tfrm_zl_zhanghu", frm_zl_zhanghu);
    register_window("Tfrm_zl_tv", frm_zl_tv);
    register_window("Tfrm_zl_qt_km", frm_zl_qt_km);
    register_account_references();
}

}  // namespace tl::masterdata
