#pragma once
// The opening amounts of the money accounts, suppliers and customers (`qc_rq`, `qc_je` of
// zl_zhanghu, zl_qy_gys and zl_qy_kehu): the balances, payables and receivables start from
// them, so a change is held to the period close as every other writer of the books is.
#include "platform/db/procedures.h"

namespace tl::server {

void register_opening_balances(tl::db::ProcRegistry& r);

}  // namespace tl::server
