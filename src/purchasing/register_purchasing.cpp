/*
 * Gathers the purchasing registrations into one call for program start-up: the data module first,
 * then the document windows, pickers, cash dialogs, lists and size-colour dialogs.
 */
#include "purchasing/register_purchasing.h"

#include "purchasing/dm_jxc_cg.h"
#include "purchasing/purchase_cash.h"
#include "purchasing/purchase_pickers.h"
#include "purchasing/purchase_lists.h"
#include "purchasing/purchase_order_window.h"
#include "purchasing/purchase_receipt_window.h"
#include "purchasing/purchase_return_window.h"
#include "purchasing/purchase_size_colour.h"
#include "shell/data_modules.h"

namespace tl::purchasing {

void register_purchasing() {
    // Passed as a factory, so the caller of the lambda decides the owner.
    tl::shell::register_data_module("TDM_JXC_CG", [](QObject* owner) { return new TDM_JXC_CG(owner); });
    register_purchase_order_window();
    register_purchase_receipt_window();
    register_purchase_return_window();
    register_purchase_pickers();
    register_purchase_cash_dialogs();
    register_purchase_lists();
    register_purchase_size_colour_dialogs();
}

}  // namespace tl::purchasing
