#pragma once
// The purchase document kinds as the server knows them.
#include "server/documents/document_kind.h"

namespace tl::server::purchasing {

// The purchase receipt jxc_cg_rk ("CR", 采购入库): receives stock, takes lines over from
// purchase orders, owes the supplier its ys_je.
documents::DocumentKind purchase_receipt();

}  // namespace tl::server::purchasing
