#pragma once
// The lists "单据查询" of the other receipts and the other issues.
#include "doclist/document_list_kind.h"

namespace tl::warehouse {

const tl::doclist::DocumentListKind& other_receipt_list();
const tl::doclist::DocumentListKind& other_issue_list();

void register_other_inout_lists();

}  // namespace tl::warehouse
