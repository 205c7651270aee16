#pragma once
// The stock report windows: the current-stock query (also the documents' 查看库存), the
// stock amount, the stock history, the in/out balance and the stock warning.

namespace tl::reports {

void register_stock_reports();

}  // namespace tl::reports
