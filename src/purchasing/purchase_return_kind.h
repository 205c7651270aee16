#pragma once
#include "docengine/document_kind.h"

namespace tl::purchasing {

// The purchase return (采购退货, `jxc_cg_th`, numbers "CT…"): goods sent back to a supplier,
// issued from stock at approval; it takes over purchase receipts.
const tl::docengine::DocumentKind& purchase_return_kind();

}  // namespace tl::purchasing
