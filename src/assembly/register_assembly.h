#pragma once

namespace tl::assembly {

// The assembly data module, the template's and the document's windows and their lists.
void register_assembly();

}  // namespace tl::assembly
