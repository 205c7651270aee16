#pragma once
// The lists "单据查询" of the money documents, on the document-list engine.
#include "doclist/document_list_kind.h"

namespace tl::money {

const tl::doclist::DocumentListKind& bank_transfer_list();
const tl::doclist::DocumentListKind& other_income_list();
const tl::doclist::DocumentListKind& expense_list();
const tl::doclist::DocumentListKind& other_funds_list();
const tl::doclist::DocumentListKind& payable_settlement_list();
const tl::doclist::DocumentListKind& receivable_settlement_list();

void register_money_lists();

}  // namespace tl::money
