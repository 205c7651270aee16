#pragma once
// The report windows over the warehouse documents: 调拨报表 and 盘点报表.

namespace tl::reports {

void register_stock_document_reports();

}  // namespace tl::reports
