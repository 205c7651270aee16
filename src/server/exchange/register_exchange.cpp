/*
 * Registers the plans' procedures and the exchange sale's. The guards come last because they wrap
 * procedures already registered, found by name, and throw if one is absent.
 */
#include "server/documents/register_document_kind.h"
#include "server/exchange/exchange_plans.h"
#include "server/exchange/exchange_sale.h"
#include "server/exchange/exchange_sale_guards.h"
#include "server/procedures.h"

namespace tl::server {

void register_exchange(tl::db::ProcRegistry& r) {
    exchange::register_exchange_plans(r);
    const documents::DocumentKind sale = exchange::exchange_sale();
    documents::register_document_kind(r, sale);
    exchange::guard_exchange_sale(r, sale);
}

}  // namespace tl::server
