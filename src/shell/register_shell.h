#pragma once

namespace tl::shell {

// Everything the shell adds to the program at start: its windows into the table that
// menu items and navigation buttons open by window class, and its report functions.
// Each business folder has one such entry (register_<folder>), called from main().
void register_shell();

}  // namespace tl::shell
