#pragma once
#include "docengine/document_kind.h"

namespace tl::purchasing {

// The purchase order (采购订单, `jxc_cg_yd`, numbers "CD…"): what is ordered from a
// supplier and when and where it is to be delivered; it moves neither stock nor money.
const tl::docengine::DocumentKind& purchase_order_kind();

}  // namespace tl::purchasing
