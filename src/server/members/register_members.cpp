/*
 * Registers the member procedures by handing the registry to the top-ups.
 */
#include "server/members/top_ups.h"
#include "server/procedures.h"

namespace tl::server {

void register_members(tl::db::ProcRegistry& r) { members::register_top_ups(r); }

}  // namespace tl::server
