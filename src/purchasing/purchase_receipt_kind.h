#pragma once
#include "docengine/document_kind.h"

namespace tl::purchasing {

// The purchase receipt (采购入库, `jxc_cg_rk`, numbers "CR…"), which takes over purchase orders.
const tl::docengine::DocumentKind& purchase_receipt_kind();

}  // namespace tl::purchasing
