#pragma once

namespace tl::report {
class Report;
}

namespace tl::shell {

// The client's functions for print templates: "SmallTOBig" (an amount in capitals).
void register_report_functions();

// The variables a list's or report's template reads in its title: the signed-in operator
// ("p_usercode", "p_username") and outlet ("p_wd").
void set_signed_in_variables(tl::report::Report& report);

}  // namespace tl::shell
