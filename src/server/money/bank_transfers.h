#pragma once
// Bank deposits and withdrawals (a_bank): an amount moved from one money account to
// another: a_bank_zhu_dh, a_bank_save, a_bank_zhu_en, a_bank_zhu_en_f, a_bank_zhu_del.
#include "platform/db/procedures.h"

namespace tl::server::money {

void register_bank_transfers(tl::db::ProcRegistry& r);

}  // namespace tl::server::money
