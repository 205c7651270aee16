#pragma once
// The profit summary a_lirunrep(qcrq, qmrq, wcode, wname): for the approved documents
// from qcrq to qmrq of the outlets whose code is like `wcode` and whose name is like
// `wname`, one row per outlet and item: xh, xiangmu (the item), wname, shouru (income)
// and zhichu (expense). The items are sales (lines before tax) less sales returns, the
// cost of what was delivered less the cost taken back by returns, other income and the
// expenses that count in the profit (bit_lr 1); the profit is the income less the
// expense.
#include "platform/db/procedures.h"

namespace tl::server::money {

void register_profit_summary(tl::db::ProcRegistry& r);

}  // namespace tl::server::money
