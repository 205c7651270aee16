#include "masterdata/dictionaries/dictionary_windows.h"
#include "masterdata/dictionaries/master_references.h"
#include "masterdata/register_masterdata.h"
#include "shell/window_openers.h"

namespace tl::masterdata {

namespace {

// Beside the goods documents, whose kinds register the masters their fields name
// (server/documents/register_document_kind.h): every table known to name a dictionary row;
// row_in_use counts those the account set has.
void register_dictionary_references() {
    tl::shell::register_reference("zl_bumen", "zl_yg", "y_bid");
    register_references("zl_bumen", "bmid",
                        {"pos_mx", "jxc_zuchai_zhu", "jxc_zuchai_mb_zhu", "h_huan_mx", "jxc_cg_yy_mx", "a_bank_zhu",
                         "a_fykz_mx", "a_qtsr_mx", "a_qtkx_mx", "pos_jk_mx"});

    tl::shell::register_reference("zl_h_jldw", "zl_hp", "h_Jid");
    tl::shell::register_reference("zl_h_jldw", "zl_hp_hj", "hjid");
    register_references("zl_h_jldw", "jy_hjid", {"jxc_zuchai_mb_zeng_mx", "jxc_zuchai_mb_jian_mx", "h_huan_mx"});

    register_references("zl_hk", "hkid",
                        {"jxc_kucun", "pos_mx", "zl_hp_hk", "jxc_kucun_csh", "jxc_zuchai_jian_mx",
                         "jxc_zuchai_mb_zeng_mx", "jxc_zuchai_mb_jian_mx", "h_huan_mx", "h_huan_set_mx"});

    tl::shell::register_reference("zl_h_pinpai", "zl_hp", "h_Pid");

    register_references("zl_fangshi", "fsid",
                        {"jxc_cg_rk_zhu", "jxc_xs_ck_zhu", "jxc_cg_yf_zhu", "jxc_cg_yy_zhu", "jxc_xs_ys_zhu",
                         "jxc_xs_ss_zhu", "a_fykz_zhu", "a_qtsr_zhu", "a_qtkx_zhu", "pos_jk_mx"});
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
