#include "server/documents/register_document_kind.h"
#include "server/procedures.h"
#include "server/warehouse/warehouse_kinds.h"

namespace tl::server {

void register_warehouse(tl::db::ProcRegistry& r) {
    documents::register_document_kind(r, warehouse::stock_count());
}

}  // namespace tl::server
