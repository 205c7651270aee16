#pragma once
// Bills of materials and production tasks on the server: numbering, the save of one
// line with its header, and the deletes. A finished task is changed only by an operator
// whose role may reverse approvals.
#include "platform/db/procedures.h"

namespace tl::server::planning {

void register_bom_procedures(tl::db::ProcRegistry& r);
void register_task_procedures(tl::db::ProcRegistry& r);

}  // namespace tl::server::planning
