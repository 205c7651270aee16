#pragma once
// "单据查询" of the material issue, the material return and the production receipt.
#include "doclist/document_list_kind.h"

namespace tl::production {

const tl::doclist::DocumentListKind& material_issue_list();
const tl::doclist::DocumentListKind& material_return_list();
const tl::doclist::DocumentListKind& production_receipt_list();

void register_production_lists();

}  // namespace tl::production
