#pragma once

namespace tl::money {

// The money subsystem's data module and windows.
void register_money();

}  // namespace tl::money
