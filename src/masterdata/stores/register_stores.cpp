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

void register_store_references() {
    register_reference("zl_h_km", "zl_hp", "h_kmid");
    // An employee keeps their department from being deleted; the columns named as usual
    // (an employee's outlet, a warehouse, the handling employee) count by their name
    // (server/references.h).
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
