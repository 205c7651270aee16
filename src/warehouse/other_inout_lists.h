#pragma once
// The lists "单据查询" of the other receipts and the other issues.
#include "doclist/document_list_kind.h"

namespace tl::warehouse {

const tl::doclist::DocumentListKind& other_receipt_list();
const tl::doclist::DocumentListKind& other_issue_list();

void register_other_inout_lists();

// The filters of a list of documents without a partner: number, department, the person
// (labelled `personLabel`, narrowed to the department), goods, warehouse and memo.
QVector<tl::doclist::ListFilter> department_filters(const QString& personLabel);

}  // namespace tl::warehouse
