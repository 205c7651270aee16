#pragma once

namespace tl::purchasing {

// The size-colour entry dialogs of the purchase order, receipt and return.
void register_purchase_size_colour_dialogs();

}  // namespace tl::purchasing
