#pragma once
// The report windows over payables, receivables and the money documents.

namespace tl::reports {

// 应付报表, 应收报表, 其他收入报表, 费用开支报表, 其他款项报表.
void register_money_reports();
// 采购单据表, 销售单据表.
void register_document_registers();
// 银行存取款报表, 现金银行日记账, 利润汇总表.
void register_cash_bank_reports();

}  // namespace tl::reports
