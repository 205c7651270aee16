#pragma once

namespace tl::purchasing {

// Registers the purchasing data module (TDM_JXC_CG) and the purchasing windows.
void register_purchasing();

}  // namespace tl::purchasing
