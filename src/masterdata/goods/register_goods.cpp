#include "docservices/column_layout_registry.h"
#include "masterdata/goods/goods_list.h"
#include "masterdata/register_masterdata.h"
#include "shell/window_openers.h"

namespace tl::masterdata {

// The goods list (the goods editor opens from it alone) and its column-layout owner.
void register_goods_windows() {
    tl::shell::register_window(QStringLiteral("Tfrm_zl_hp"), frm_zl_hp);
    tl::docservices::register_layout_owner(QStringLiteral("Tfrm_zl_hp"), [] { return frm_zl_hp.data(); });
}

}  // namespace tl::masterdata
