#pragma once

namespace tl::reports {

// 会员报表: the member report types of h_rep_set.
void register_member_report();

}  // namespace tl::reports
