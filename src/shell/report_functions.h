#pragma once

namespace tl::shell {

// The client's functions for print templates: "SmallTOBig" (an amount in capitals).
void register_report_functions();

}  // namespace tl::shell
