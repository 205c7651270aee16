#pragma once

namespace tl::pos {

// The POS hand-over, its list and data module, the POS settings and the commission settings.
void register_pos();

}  // namespace tl::pos
