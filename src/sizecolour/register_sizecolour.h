#pragma once

namespace tl::sizecolour {

// The size-colour data module and the one-item size-colour stock; each kind registers
// its own entry dialog (register_size_colour_dialog).
void register_sizecolour();

}  // namespace tl::sizecolour
