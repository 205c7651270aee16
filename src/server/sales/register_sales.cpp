/*
 * Builds the quotation, order, delivery and return kinds and registers each; the loop's own copy
 * is what gets moved into the registration.
 */
#include "server/documents/register_document_kind.h"
#include "server/procedures.h"
#include "server/sales/sales_kinds.h"

namespace tl::server {

void register_sales(tl::db::ProcRegistry& r) {
    for (documents::DocumentKind kind :
         {sales::sales_quotation(), sales::sales_order(), sales::sales_delivery(), sales::sales_return()})
        documents::register_document_kind(r, std::move(kind));
}

}  // namespace tl::server
