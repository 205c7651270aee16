#pragma once
// The eight S/N report windows over jxc_xlh_rep_set, one per kind of its rows.

namespace tl::reports {

void register_serial_reports();

}  // namespace tl::reports
