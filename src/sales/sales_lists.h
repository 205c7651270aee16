#pragma once
// The document lists "单据查询" of the sales quotation, order, delivery and return.
#include "doclist/document_list_kind.h"

namespace tl::sales {

const tl::doclist::DocumentListKind& quotation_list();
const tl::doclist::DocumentListKind& sales_order_list();
const tl::doclist::DocumentListKind& delivery_list();
const tl::doclist::DocumentListKind& sales_return_list();

// Registers the four lists as windows and column-layout owners.
void register_sales_lists();

}  // namespace tl::sales
