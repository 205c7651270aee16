/*
 * Hands the warehouse document kinds to the shared document registration; a further kind must join
 * this list. The loop copies, since initializer list elements are const.
 */
#include "server/documents/register_document_kind.h"
#include "server/procedures.h"
#include "server/warehouse/warehouse_kinds.h"

namespace tl::server {

void register_warehouse(tl::db::ProcRegistry& r) {
    for (documents::DocumentKind kind : {warehouse::stock_transfer(), warehouse::stock_count(),
                                         warehouse::other_receipt(), warehouse::other_issue()})
        documents::register_document_kind(r, std::move(kind));
}

}  // namespace tl::server
