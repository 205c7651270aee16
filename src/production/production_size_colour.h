#pragma once

namespace tl::production {

// The size-colour entry dialogs of the material issue, the material return and the
// production receipt.
void register_production_size_colour_dialogs();

}  // namespace tl::production
