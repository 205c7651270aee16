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

// Stock, opening stock and every kind of goods line keep the warehouse of their goods;
// the transfer also its receiving one. An outlet's list of warehouses (zl_wdck) names it
// too: the warehouse goes only once the outlet window no longer lists it, since an
// outlet left with an empty list would silently reach every warehouse.
void register_warehouse_references() {
    for (const char* table :
         {"jxc_kucun", "pos_mx", "jxc_cg_rk_mx", "jxc_xs_ck_mx", "jxc_kucun_csh", "jxc_cg_yd_mx", "jxc_cg_th_mx",
          "jxc_xs_bj_mx", "jxc_xs_yd_mx", "jxc_xs_th_mx", "jxc_kc_db_mx", "jxc_kc_pd_mx", "jxc_qtru_mx",
          "jxc_qtchu_mx", "jxc_ling_mx", "jxc_ltui_mx", "jxc_scrk_mx", "jxc_zuchai_mb_zeng_mx",
          "jxc_zuchai_mb_jian_mx", "jxc_zuchai_zeng_mx", "jxc_zuchai_jian_mx", "h_huan_mx", "zl_wdck"})
        register_reference("zl_ck", table, "ckid");
    register_reference("zl_ck", "jxc_kc_db_mx", "ckid_m");
}

// The handling employee: on the lines of the goods, settlement and money documents
// that carry one per line, on the headers of the others.
void register_employee_references() {
    for (const char* table :
         {"jxc_kucun", "jxc_xs_ck_mx", "pos_mx", "jxc_cg_yd_mx", "jxc_cg_rk_mx", "jxc_cg_th_mx", "jxc_xs_bj_mx",
          "jxc_xs_yd_mx", "jxc_xs_th_mx", "jxc_kc_db_mx", "jxc_kc_pd_mx", "jxc_qtru_zhu", "jxc_qtchu_zhu",
          "jxc_ling_zhu", "jxc_ltui_zhu", "jxc_scrk_zhu", "jxc_zuchai_mb_zhu", "jxc_zuchai_zhu", "jxc_scrw_zhu",
          "jxc_cg_yy_mx", "jxc_xs_ss_mx", "a_bank_zhu", "a_qtsr_mx", "a_fykz_mx", "a_qtkx_mx", "h_huan_mx",
          "h_huan_set_zhu", "pos_jk_mx"})
        register_reference("zl_yg", table, "sellid");
}

}  // namespace

void register_store_windows() {
    using tl::shell::register_window;
    register_window("Tfrm_zl_h_km", frm_zl_h_km);
    register_window("Tfrm_zl_ck", frm_zl_ck);
    register_window("Tfrm_zl_yg", frm_zl_yg);
    tl::docservices::register_layout_owner("Tfrm_zl_yg", [] { return frm_zl_yg.data(); });
    register_reference("zl_h_km", "zl_hp", "h_kmid");
    register_warehouse_references();
    register_employee_references();
    // An employee keeps their outlet and department from being deleted.
    register_reference("csys_wd", "zl_yg", "y_wid");
    register_reference("zl_bumen", "zl_yg", "y_bid");
}

}  // namespace tl::masterdata
