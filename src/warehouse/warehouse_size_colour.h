#pragma once

namespace tl::warehouse {

// The size-colour entry dialogs of the transfer, the count, the other receipt and issue,
// and of the opening-stock entry.
void register_warehouse_size_colour_dialogs();

}  // namespace tl::warehouse
