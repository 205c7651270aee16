/*
 * Adds the BOM and the production task procedures to the one registry.
 */
#include "server/planning/planning_procedures.h"
#include "server/procedures.h"

namespace tl::server {

void register_planning(tl::db::ProcRegistry& r) {
    planning::register_bom_procedures(r);
    planning::register_task_procedures(r);
}

}  // namespace tl::server
