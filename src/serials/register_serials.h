#pragma once

namespace tl::serials {

// The S/N dialogs of every document kind that keeps S/N numbers, and the opening stock's.
void register_serials();

}  // namespace tl::serials
