/*
 * Fills the caller's registry with the shell procedures, one topic after another; no two topics
 * share a procedure name.
 */
#include "server/procedures.h"

#include "server/shell/shell_procedures.h"

namespace tl::server {

void register_shell(tl::db::ProcRegistry& r) {
    add_operation_log_procedures(r);
    add_outlet_warehouse_procedures(r);
    add_period_close_procedures(r);
    add_business_data_procedures(r);
}

}  // namespace tl::server
