#include "purchasing/purchase_size_colour.h"

#include "sizecolour/size_colour_dialog.h"

namespace tl::purchasing {

void register_purchase_size_colour_dialogs() {
    using tl::sizecolour::document_member;
    const QString module = QStringLiteral("DM_JXC_CG");
    tl::sizecolour::register_size_colour_dialog(document_member("jxc_cg_yd", module, false));
    tl::sizecolour::register_size_colour_dialog(document_member("jxc_cg_rk", module, false));
    // a return takes the goods back out of the warehouse
    tl::sizecolour::register_size_colour_dialog(document_member("jxc_cg_th", module, true));
}

}  // namespace tl::purchasing
