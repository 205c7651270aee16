#pragma once
// The report windows over the purchase and sales documents.

namespace tl::reports {

// 销售订单报表, 销售出库报表, 销售退货报表, 销售利润报表.
void register_sales_reports();
// 采购订单报表, 采购入库报表, 采购退货报表.
void register_purchase_reports();

}  // namespace tl::reports
