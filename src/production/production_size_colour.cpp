#include "production/production_size_colour.h"

#include "sizecolour/size_colour_dialog.h"

namespace tl::production {

void register_production_size_colour_dialogs() {
    using tl::sizecolour::document_member;
    using tl::sizecolour::register_size_colour_dialog;
    // only the issue takes goods out of a warehouse, so only its cells are checked against the stock
    register_size_colour_dialog(document_member("jxc_ling", "DM_JXC_LY", true, "领用颜色尺码"));
    register_size_colour_dialog(document_member("jxc_ltui", "DM_JXC_LY", false, "退还管理-颜色尺码"));
    register_size_colour_dialog(document_member("jxc_scrk", "DM_SHENGCHAN", false, "产品入仓-颜色尺码"));
}

}  // namespace tl::production
