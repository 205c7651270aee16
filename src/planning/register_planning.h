#pragma once
namespace tl::planning {

// The bill-of-materials and production-task windows, the sales-order import and the
// goods browser's "生产任务单" opener.
void register_planning();

}  // namespace tl::planning
