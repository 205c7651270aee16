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

// Beside the goods documents, whose kinds register the masters their fields name
// (server/documents/register_document_kind.h): the tables whose `ckid` names a warehouse,
// stock and opening stock and the lines of the kinds that save by their own procedures.
// An outlet's list of warehouses (zl_wdck) counts too: a warehouse goes only once the
// outlet window no longer lists it, since an outlet left with an empty list would
// silently reach every warehouse.
const char* const kWarehouseUsers[] = {"jxc_kucun",          "jxc_kucun_csh",         "pos_mx",
                                       "h_huan_mx",          "jxc_zuchai_mb_zeng_mx", "jxc_zuchai_mb_jian_mx",
                                       "jxc_zuchai_zeng_mx", "jxc_zuchai_jian_mx",    "zl_wdck"};

// The tables whose `sellid` names the handling employee, beside the goods documents: stock,
// and the lines or headers of the kinds that save by their own procedures.
const char* const kEmployeeUsers[] = {
    "jxc_kucun",         "pos_mx",         "pos_jk_mx",    "h_huan_mx",    "h_huan_set_zhu", "jxc_scrw_zhu",
    "jxc_zuchai_mb_zhu", "jxc_zuchai_zhu", "jxc_cg_yy_mx", "jxc_xs_ss_mx", "a_bank_zhu",     "a_qtsr_mx",
    "a_fykz_mx",         "a_qtkx_mx",
};

void register_store_references() {
    register_reference("zl_h_km", "zl_hp", "h_kmid");
    for (const char* table : kWarehouseUsers) register_reference("zl_ck", table, "ckid");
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
