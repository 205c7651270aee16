#pragma once
// The batch cost-price change: a new unit cost for the batches an incoming document line
// brought into the stock ledger.
#include "platform/db/procedures.h"

namespace tl::server::stock {

// pici_tiaojia_pro(dh, mxid, new price, table1).
void register_batch_cost_change(tl::db::ProcRegistry& r);

}  // namespace tl::server::stock
