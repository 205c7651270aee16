#include "docservices/column_layout_registry.h"
#include "masterdata/register_masterdata.h"
#include "masterdata/stores/employees.h"
#include "masterdata/stores/stock_classes.h"
#include "masterdata/stores/warehouses.h"
#include "shell/references.h"
#include "shell/window_openers.h"

namespace tl::masterdata {

namespace {

using tl::shell::register_reference;

// The tables whose `ckid` names a warehouse: stock and opening stock, and the lines of
// every goods document (purchasing, sales, warehouse, production, exchange sale, POS).
// An outlet's list of warehouses (zl_wdck) counts too: a warehouse goes only once the
// outlet window no longer lists it, since an outlet left with an empty list would
// silently reach every warehouse.
const char* const kWarehouseUsers[] = {"jxc_kucun",
                                       "jxc_kucun_csh",
                                       "pos_mx",
                                       "h_huan_mx",
                                       "jxc_cg_yd_mx",
                                       "jxc_cg_rk_mx",
                                       "jxc_cg_th_mx",
                                       "jxc_xs_bj_mx",
                                       "jxc_xs_yd_mx",
                                       "jxc_xs_ck_mx",
                                       "jxc_xs_th_mx",
                                       "jxc_kc_db_mx",
                                       "jxc_kc_pd_mx",
                                       "jxc_qtru_mx",
                                       "jxc_qtchu_mx",
                                       "jxc_ling_mx",
                                       "jxc_ltui_mx",
                                       "jxc_scrk_mx",
                                       "jxc_zuchai_mb_zeng_mx",
                                       "jxc_zuchai_mb_jian_mx",
                                       "jxc_zuchai_zeng_mx",
                                       "jxc_zuchai_jian_mx",
                                       "zl_wdck"};

// The tables whose `sellid` names the handling employee: stock, the lines of the
// documents that carry one per line, the headers of those that carry one per document.
const char* const kEmployeeUsers[] = {
    "jxc_kucun",    "pos_mx",       "pos_jk_mx",         "h_huan_mx",      "h_huan_set_zhu", "jxc_cg_yd_mx",
    "jxc_cg_rk_mx", "jxc_cg_th_mx", "jxc_xs_bj_mx",      "jxc_xs_yd_mx",   "jxc_xs_ck_mx",   "jxc_xs_th_mx",
    "jxc_kc_db_mx", "jxc_kc_pd_mx", "jxc_qtru_zhu",      "jxc_qtchu_zhu",  "jxc_ling_zhu",   "jxc_ltui_zhu",
    "jxc_scrk_zhu", "jxc_scrw_zhu", "jxc_zuchai_mb_zhu", "jxc_zuchai_zhu", "jxc_cg_yy_mx",   "jxc_xs_ss_mx",
    "a_bank_zhu",   "a_qtsr_mx",    "a_fykz_mx",         "a_qtkx_mx",
};

void register_store_references() {
    register_reference("zl_h_km", "zl_hp", "h_kmid");
    for (const char* table : kWarehouseUsers) register_reference("zl_ck", table, "ckid");
    register_reference("zl_ck", "jxc_kc_db_mx", "ckid_m");  // the transfer's receiving warehouse
    for (const char* table : kEmployeeUsers) register_reference("zl_yg", table, "sellid");
    // An employee keeps their outlet and department from being deleted, a warehouse its outlet.
    register_reference("csys_wd", "zl_yg", "y_wid");
    register_reference("csys_wd", "zl_ck", "wid");
    register_reference("zl_bumen", "zl_yg", "y_bid");
}

}  // namespace

void register_store_windows() {
    using tl::shell::register_window;
    register_window("Tfrm_zl_h_km", frm_zl_h_km);
    register_window("Tfrm_zl_ck", frm_zl_ck);
    register_window("Tfrm_zl_yg", frm_zl_yg);
    tl::docservices::register_layout_owner("Tfrm_zl_yg", [] { return frm_zl_yg.data(); });
    register_store_references();
}

}  // namespace tl::masterdata
