#pragma once
// 其他出入库表: the other receipts, the other issues, or both.

namespace tl::reports {

void register_other_inout_report();

}  // namespace tl::reports
