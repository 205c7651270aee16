#pragma once
// The exchange plans' procedures: h_huan_set_zhu_dh, h_huan_set_mx_del, h_huan_set_save,
// h_huan_set_en, h_huan_set_en_f and h_huan_set_del.
#include "platform/db/procedures.h"

namespace tl::server::exchange {

void register_exchange_plans(tl::db::ProcRegistry& r);

}  // namespace tl::server::exchange
