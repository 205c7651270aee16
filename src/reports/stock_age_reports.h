#pragma once
// 库龄报表 and 库存有效期表: stock by the days since its stock date, and batches by the
// days left until they expire, between two typed day limits.

namespace tl::reports {

void register_stock_age_reports();

}  // namespace tl::reports
