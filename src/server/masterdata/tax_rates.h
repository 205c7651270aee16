#pragma once
// The tax rates (zl_tv): every window writes a rate through zl_tv_save, so that the rule on
// what a rate may be holds however it was typed.
#include "platform/db/procedures.h"

namespace tl::server {

void register_tax_rates(tl::db::ProcRegistry& r);

}  // namespace tl::server
