#pragma once
// The shell subsystem's procedures, by topic; register_shell adds them all.
#include "platform/db/procedures.h"

namespace tl::server {

void add_operation_log_procedures(tl::db::ProcRegistry& r);
void add_outlet_warehouse_procedures(tl::db::ProcRegistry& r);
void add_period_close_procedures(tl::db::ProcRegistry& r);
void add_business_data_procedures(tl::db::ProcRegistry& r);

}  // namespace tl::server
