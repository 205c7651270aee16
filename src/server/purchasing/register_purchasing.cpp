/*
 * Builds the order, receipt and return kinds and registers each; the loop copies them because
 * initializer list elements cannot be moved from.
 */
#include "server/documents/register_document_kind.h"
#include "server/procedures.h"
#include "server/purchasing/purchase_kinds.h"

namespace tl::server {

void register_purchasing(tl::db::ProcRegistry& r) {
    for (documents::DocumentKind kind :
         {purchasing::purchase_order(), purchasing::purchase_receipt(), purchasing::purchase_return()})
        documents::register_document_kind(r, std::move(kind));
}

}  // namespace tl::server
