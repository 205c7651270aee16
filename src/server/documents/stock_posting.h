#pragma once
// What approval books in stock for a document, by its kind's direction, and how reverse
// approval takes it back.
#include "platform/db/connection.h"
#include "server/documents/document_kind.h"

namespace tl::server::documents {

// Receiving kinds: a batch per line, at the line's cost or, by the kind's receiptCost, at
// the cost its goods left with (a batch per cost then). Issuing kinds: each line's quantity from the batches
// (its batch number's when the line names one), lines taken in the order of their goods
// so that clients posting several items lock them in one order. Both post the S/N rows and
// size-colour cells; an issue refuses S/N numbers that are not in stock. Both refuse a
// line with a negative quantity, naming it.
void post_stock(tl::db::Connection& c, const DocumentKind& kind, const QString& dh);

// Takes back what post_stock booked; refuses a receipt whose batch was consumed.
void unpost_stock(tl::db::Connection& c, const DocumentKind& kind, const QString& dh);

}  // namespace tl::server::documents
