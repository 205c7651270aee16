/*
 * Registers the size-colour dialogs of three sales documents, all under the module DM_JXC_XS; the
 * last argument is true for jxc_xs_ck alone.
 */
#include "sales/sales_size_colour.h"

#include "sizecolour/size_colour_dialog.h"

namespace tl::sales {

void register_sales_size_colour_dialogs() {
    using tl::sizecolour::document_member;
    const QString module = QStringLiteral("DM_JXC_XS");
    tl::sizecolour::register_size_colour_dialog(document_member("jxc_xs_yd", module, false));
    tl::sizecolour::register_size_colour_dialog(document_member("jxc_xs_ck", module, true));
    tl::sizecolour::register_size_colour_dialog(document_member("jxc_xs_th", module, false));
}

}  // namespace tl::sales
