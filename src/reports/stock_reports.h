#pragma once
// The stock report windows: the current-stock query (also the documents' 查看库存), the
// stock amount, the stock history, the in/out balance and the stock warning.

#include "reports/report_window_kind.h"

namespace tl::reports {

void register_stock_reports();
// The descriptor of a stock report window by its class, or null (the benchmark builds
// the windows' statements from it).
const ReportWindowKind* stock_report_kind(const QString& windowClass);

}  // namespace tl::reports
