#pragma once

namespace tl::sales {

// The size-colour entry dialogs of the sales order, delivery and return.
void register_sales_size_colour_dialogs();

}  // namespace tl::sales
