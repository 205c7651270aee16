/*
 * Hooks the goods browser into the shell: the same class name registers both its window and the
 * owner of its grid layouts.
 */
#include "docservices/column_layout_registry.h"
#include "masterdata/browser/goods_browser.h"
#include "masterdata/register_masterdata.h"
#include "shell/window_openers.h"

namespace tl::masterdata {

void register_goods_browser() {
    tl::shell::register_window("Tfrm_zl_hp_return", frm_zl_hp_return);
    // The window pointer is read when the lambda runs, not at registration, so it follows
    // whichever browser exists at that moment.
    tl::docservices::register_layout_owner("Tfrm_zl_hp_return", [] { return frm_zl_hp_return.data(); });
}

}  // namespace tl::masterdata
