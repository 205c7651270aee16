/*
 * Builds the three production document kinds and registers each one.
 */
#include "server/documents/register_document_kind.h"
#include "server/procedures.h"
#include "server/production/production_kinds.h"

namespace tl::server {

void register_production(tl::db::ProcRegistry& r) {
    // Elements of an initializer list are const, so each is copied before being moved on.
    for (documents::DocumentKind kind :
         {production::material_issue(), production::material_return(), production::production_receipt()})
        documents::register_document_kind(r, std::move(kind));
}

}  // namespace tl::server
