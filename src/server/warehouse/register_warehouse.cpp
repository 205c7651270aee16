#include "server/documents/register_document_kind.h"
#include "server/procedures.h"
#include "server/warehouse/warehouse_kinds.h"

namespace tl::server {

void register_warehouse(tl::db::ProcRegistry& r) {
    for (const auto& kind : {warehouse::other_receipt(), warehouse::other_issue()})
        documents::register_document_kind(r, kind);
}

}  // namespace tl::server
