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

}  // namespace tl::server::warehouse
