#pragma once
// Goods that come back from a customer re-enter stock at the cost they left with, so that
// a return takes out of the profit exactly what the delivery put in.
#include "platform/db/connection.h"
#include "server/documents/document_kind.h"

namespace tl::server::documents {

// Receives each line of `dh` as batches at the cost its goods left with:
// - a line taken over from a source line (old_dh, orderid1) at the unit costs that source
//   line's issue consumed (jxc_kucun_xh), the latest-consumed first, less what earlier
//   approved lines taken from it brought back at each cost: what left last comes back first;
// - a line with no source, or the quantity beyond what the source line issued, at the
//   item's average cost of the stock it holds, else the unit cost of its newest batch,
//   else its purchase reference price (zl_hp.h_jia_cg_can).
void receive_at_issued_cost(tl::db::Connection& c, const DocumentKind& kind, const QString& dh);

}  // namespace tl::server::documents
