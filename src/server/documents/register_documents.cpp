/*
 * Adds the read-only checks a window can ask, which look up their kind when called.
 */
#include "server/documents/reverse_guards.h"
#include "server/documents/stock_guard.h"
#include "server/procedures.h"

namespace tl::server {

void register_documents(tl::db::ProcRegistry& r) {
    documents::register_reverse_guard_checks(r);
    documents::register_stock_guard_check(r);
}

}  // namespace tl::server
