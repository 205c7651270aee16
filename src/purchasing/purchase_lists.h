#pragma once
// The document lists "单据查询" of the purchase order, receipt and return.
#include "doclist/document_list_kind.h"

namespace tl::purchasing {

const tl::doclist::DocumentListKind& purchase_order_list();
const tl::doclist::DocumentListKind& purchase_receipt_list();
const tl::doclist::DocumentListKind& purchase_return_list();

// Registers the three lists as windows and column-layout owners.
void register_purchase_lists();

}  // namespace tl::purchasing
