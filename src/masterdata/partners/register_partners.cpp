/*
 * Makes the supplier and customer windows known to the shell and the layout registry under their
 * class names, then registers each column that refers to a partner table, as its kind lists it.
 */
#include "docservices/column_layout_registry.h"
#include "masterdata/partners/partner_list.h"
#include "masterdata/register_masterdata.h"
#include "shell/references.h"
#include "shell/window_openers.h"

namespace tl::masterdata {

void register_partner_windows() {
    tl::shell::register_window("Tfrm_zl_qy_gys", frm_zl_qy_gys);
    tl::shell::register_window("Tfrm_zl_qy_kehu", frm_zl_qy_kehu);
    // The pointer is read at each call, not here, so the registry gets the window as it stands
    // then.
    tl::docservices::register_layout_owner("Tfrm_zl_qy_gys", [] { return frm_zl_qy_gys.data(); });
    tl::docservices::register_layout_owner("Tfrm_zl_qy_kehu", [] { return frm_zl_qy_kehu.data(); });
    for (const PartnerKind* kind : {&supplier_kind(), &customer_kind()}) {
        for (const auto& [table, column] : kind->references) tl::shell::register_reference(kind->table, table, column);
    }
}

}  // namespace tl::masterdata
