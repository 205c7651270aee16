#pragma once

namespace tl::reports {

// The commission report "工资报表" and the POS money report "POS款项报表".
void register_commission_pos_reports();

}  // namespace tl::reports
