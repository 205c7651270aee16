#pragma once
// The quantities later documents take from a source document's lines.
#include "platform/db/connection.h"
#include "server/documents/document_kind.h"

namespace tl::server::documents {

// Adds (`sign` 1, at approval) or takes back (-1, at reverse approval) the base quantity
// of every line of `dh` that was taken from a source line (old_dh = the source's number,
// orderid1 = the source line's orderid) to that source line's old_sl. Nothing for a kind
// without a source.
void move_source_quantities(tl::db::Connection& c, const DocumentKind& kind, const QString& dh, int sign);

}  // namespace tl::server::documents
