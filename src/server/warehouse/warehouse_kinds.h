#pragma once
// The warehouse document kinds as the server knows them: the stock transfer, the stock
// count, the other receipt and the other issue.
#include "server/documents/document_kind.h"

namespace tl::server::warehouse {

// The stock transfer jxc_kc_db ("DB", 调拨): each line's goods leave its out side (ckid,
// hkid) and enter its in side (ckid_m, hkid_m) at the cost of the batches they left;
// numbered by its supplier, settled with nobody.
documents::DocumentKind stock_transfer();

// The stock count jxc_kc_pd ("PD", 盘点): each line's difference h_sl, counted pd_sl less
// book kc_sl, is posted: a gain as a batch at the line's cost, a loss issued from the
// batches; approval refuses lines whose book no longer is the stock.
documents::DocumentKind stock_count();

// The other receipt jxc_qtru ("QR", 其他入库): receives stock outside purchasing, a new
// batch per line at its price; names an in/out kind (churuid), a reason that must not be
// empty, a department and a handling employee on its header.
documents::DocumentKind other_receipt();

// The other issue jxc_qtchu ("QC", 其他出库): issues stock outside sales, naming its kind,
// reason and people as the receipt does; its approval's flag 1 prices the lines at the
// cost of the batches they took ("以系统成本价作为其他出库单价"), 0 keeps the typed prices.
documents::DocumentKind other_issue();

}  // namespace tl::server::warehouse
