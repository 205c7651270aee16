/*
 * Gathers the sales registrations in one call: the data module first, then the document windows,
 * pickers, cash dialogs, lists and size-colour dialogs.
 */
#include "sales/register_sales.h"

#include "sales/dm_jxc_xs.h"
#include "sales/sales_cash.h"
#include "sales/sales_delivery_window.h"
#include "sales/sales_lists.h"
#include "sales/sales_order_window.h"
#include "sales/sales_pickers.h"
#include "sales/sales_quotation_window.h"
#include "sales/sales_return_window.h"
#include "sales/sales_size_colour.h"
#include "shell/data_modules.h"

namespace tl::sales {

void register_sales() {
    // Hands over a factory, so the module is built with the owner given when the factory is
    // called.
    tl::shell::register_data_module("TDM_JXC_XS", [](QObject* owner) { return new TDM_JXC_XS(owner); });
    register_sales_quotation_window();
    register_sales_order_window();
    register_sales_delivery_window();
    register_sales_return_window();
    register_sales_pickers();
    register_sales_cash_dialogs();
    register_sales_lists();
    register_sales_size_colour_dialogs();
}

}  // namespace tl::sales
