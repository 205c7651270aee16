#include "masterdata/dictionaries/dictionary_windows.h"
#include "masterdata/dictionaries/master_references.h"
#include "masterdata/register_masterdata.h"
#include "shell/window_openers.h"

namespace tl::masterdata {

namespace {

// Every table known to name a dictionary row; row_in_use counts those the account set has.
void register_dictionary_references() {
    tl::shell::register_reference("zl_bumen", "zl_yg", "y_bid");
    register_references(
        "zl_bumen", "bmid",
        {"jxc_xs_ck_mx", "pos_mx",       "jxc_cg_yd_mx", "jxc_cg_rk_mx",   "jxc_cg_th_mx",      "jxc_xs_bj_mx",
         "jxc_xs_yd_mx", "jxc_xs_th_mx", "jxc_kc_db_mx", "jxc_kc_pd_mx",   "jxc_qtru_zhu",      "jxc_qtchu_zhu",
         "jxc_ling_zhu", "jxc_ltui_zhu", "jxc_scrk_zhu", "jxc_zuchai_zhu", "jxc_zuchai_mb_zhu", "h_huan_mx",
         "jxc_cg_yy_mx", "a_bank_zhu",   "a_fykz_mx",    "a_qtsr_mx",      "a_qtkx_mx",         "pos_jk_mx"});

    tl::shell::register_reference("zl_h_jldw", "zl_hp", "h_Jid");
    tl::shell::register_reference("zl_h_jldw", "zl_hp_hj", "hjid");
    register_references("zl_h_jldw", "jy_hjid",
                        {"jxc_cg_yd_mx", "jxc_cg_rk_mx", "jxc_cg_th_mx", "jxc_xs_bj_mx", "jxc_xs_yd_mx", "jxc_xs_ck_mx",
                         "jxc_xs_th_mx", "jxc_kc_db_mx", "jxc_kc_pd_mx", "jxc_qtru_mx", "jxc_qtchu_mx", "jxc_ling_mx",
                         "jxc_zuchai_mb_zeng_mx", "jxc_zuchai_mb_jian_mx", "h_huan_mx"});

    register_references("zl_hk", "hkid",
                        {"jxc_kucun",
                         "pos_mx",
                         "jxc_cg_rk_mx",
                         "jxc_xs_ck_mx",
                         "zl_hp_hk",
                         "jxc_kucun_csh",
                         "jxc_cg_yd_mx",
                         "jxc_cg_th_mx",
                         "jxc_xs_bj_mx",
                         "jxc_xs_yd_mx",
                         "jxc_xs_th_mx",
                         "jxc_kc_db_mx",
                         "jxc_kc_pd_mx",
                         "jxc_qtru_mx",
                         "jxc_qtchu_mx",
                         "jxc_ling_mx",
                         "jxc_zuchai_jian_mx",
                         "jxc_zuchai_mb_zeng_mx",
                         "jxc_zuchai_mb_jian_mx",
                         "h_huan_mx",
                         "h_huan_set_mx"});
    tl::shell::register_reference("zl_hk", "jxc_kc_db_mx", "hkid_m");

    tl::shell::register_reference("zl_h_pinpai", "zl_hp", "h_Pid");

    register_references("zl_fangshi", "fsid",
                        {"jxc_cg_rk_zhu", "jxc_xs_ck_zhu", "jxc_cg_yf_zhu", "jxc_cg_yy_zhu", "jxc_xs_ys_zhu",
                         "jxc_xs_ss_zhu", "a_fykz_zhu", "a_qtsr_zhu", "a_qtkx_zhu", "pos_jk_mx"});

    register_references("zl_churu", "churuid", {"jxc_qtru_zhu", "jxc_qtchu_zhu"});
}

}  // namespace

void register_dictionary_windows() {
    using tl::shell::register_window;
    register_window("Tfrm_zl_bumen", frm_zl_bumen);
    register_window("Tfrm_zl_h_jldw", frm_zl_h_jldw);
    register_window("Tfrm_zl_hk", frm_zl_hk);
    register_window("Tfrm_zl_h_pinpai", frm_zl_h_pinpai);
    register_window("Tfrm_zl_fangshi", frm_zl_fangshi);
    register_window("Tfrm_zl_churu", frm_zl_churu);
    register_dictionary_references();
}

}  // namespace tl::masterdata
