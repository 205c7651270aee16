#pragma once
// The book quantity a count's lines were written against, held against the stock at
// approval: a difference counted against a stock that has moved since would post the
// wrong quantity.
#include "platform/db/connection.h"
#include "server/documents/document_kind.h"

namespace tl::server::documents {

// For a kind whose lines carry a book quantity (DocumentKind::bookQuantity): refuses when a
// line's book quantity is not the stock its goods item holds at the line's side now, naming
// the lines and both quantities. On PostgreSQL the goods rows are locked first (in the order
// the ledger locks them), so no posting of another client slips in between the comparison
// and the posting that follows it. Nothing for other kinds.
void refuse_stale_book(tl::db::Connection& c, const DocumentKind& kind, const QString& dh);

}  // namespace tl::server::documents
