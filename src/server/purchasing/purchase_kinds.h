#pragma once
// The purchase document kinds as the server knows them.
#include "server/documents/document_kind.h"

namespace tl::server::purchasing {

// The purchase receipt jxc_cg_rk ("CR", 采购入库): receives stock, takes lines over from
// purchase orders, owes the supplier its ys_je.
documents::DocumentKind purchase_receipt();

// The purchase order jxc_cg_yd ("CD", 采购订单): moves neither stock nor money; the time
// argument of its approval and reverse approval is the delivery date (jh_rq).
documents::DocumentKind purchase_order();

// The purchase return jxc_cg_th ("CT", 采购退货): issues stock, takes lines over from
// purchase receipts, lowers what the supplier is owed by its ys_je.
documents::DocumentKind purchase_return();

}  // namespace tl::server::purchasing
