/*
 * Hands one registry in turn to the prepayment, settlement, bank transfer, other money and profit
 * summary modules, each of which adds its own procedures.
 */
#include "server/money/bank_transfers.h"
#include "server/money/other_money.h"
#include "server/money/prepayments.h"
#include "server/money/profit_summary.h"
#include "server/money/settlements.h"
#include "server/procedures.h"

namespace tl::server {

void register_money(tl::db::ProcRegistry& r) {
    money::register_prepayments(r);
    money::register_settlements(r);
    money::register_bank_transfers(r);
    money::register_other_money(r);
    money::register_profit_summary(r);
}

}  // namespace tl::server
