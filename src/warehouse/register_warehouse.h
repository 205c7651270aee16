#pragma once

namespace tl::warehouse {

// Registers the warehouse documents (transfer, count, other receipt and issue), their
// lists and data modules.
void register_warehouse();

}  // namespace tl::warehouse
