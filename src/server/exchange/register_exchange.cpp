#include "server/documents/register_document_kind.h"
#include "server/exchange/exchange_plans.h"
#include "server/exchange/exchange_sale.h"
#include "server/procedures.h"

namespace tl::server {

void register_exchange(tl::db::ProcRegistry& r) {
    exchange::register_exchange_plans(r);
    documents::register_document_kind(r, exchange::exchange_sale());
}

}  // namespace tl::server
