/*
 * Adds the hand-over and the commission procedures to the one registry.
 */
#include "server/pos/commission.h"
#include "server/pos/pos_handover.h"
#include "server/procedures.h"

namespace tl::server {

void register_pos(tl::db::ProcRegistry& r) {
    pos::register_pos_handover(r);
    pos::register_commission(r);
}

}  // namespace tl::server
