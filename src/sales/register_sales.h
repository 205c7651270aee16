#pragma once

namespace tl::sales {

// Registers the sales data module (TDM_JXC_XS) and the sales windows.
void register_sales();

}  // namespace tl::sales
