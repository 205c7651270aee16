#include "server/documents/register_document_kind.h"
#include "server/procedures.h"
#include "server/purchasing/purchase_kinds.h"

namespace tl::server {

void register_purchasing(tl::db::ProcRegistry& r) { documents::register_document_kind(r, purchasing::purchase_receipt()); }

}  // namespace tl::server
