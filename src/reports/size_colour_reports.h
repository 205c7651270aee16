#pragma once
// The seven size-colour report windows: opening stock, purchases, sales, stock, other
// receipts and issues, material issues and returns, and production receipts.

namespace tl::reports {

void register_size_colour_reports();

}  // namespace tl::reports
