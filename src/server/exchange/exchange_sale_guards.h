#pragma once
// What the server holds an exchange sale to, whatever its window sent: every line is a
// valid line of an approved plan current now, at that line's price and points, and its
// approval spends no more points than the member has.
#include "platform/db/procedures.h"
#include "server/documents/document_kind.h"

namespace tl::server::exchange {

// Puts the checks after the line save, the approval and the cash settlement that
// register_document_kind registered for `kind`: a refusal rolls the call back.
void guard_exchange_sale(tl::db::ProcRegistry& r, const documents::DocumentKind& kind);

}  // namespace tl::server::exchange
