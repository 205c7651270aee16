#pragma once
// What approval books in stock for a document, by its kind's direction, and how reverse
// approval takes it back.
#include "platform/db/connection.h"
#include "server/documents/document_kind.h"
#include "server/documents/line_traits.h"
#include "server/stock/ledger.h"

namespace tl::server::documents {

// The document's lines as the ledger books them: the kind's tables, side and partner.
stock::DocumentLines document_lines(const DocumentKind& kind, const QString& dh,
                                    stock::LinePortion portion = stock::LinePortion::Whole);

// Receiving kinds: a batch per line, at the line's cost or, by the kind's receiptCost, at
// the cost its goods left with (a batch per cost then). Issuing kinds: each line's quantity
// from the batches (its batch number's when the line names one), lines taken in the order
// of their goods. Transfers: issued from the kind's side, each consumed part received at
// its cost into the kind's in side. Counts: the lines' negative differences issued, the
// positive ones received at the line's cost. Each posts the S/N rows and size-colour cells
// where the stock moved and refuses S/N numbers and cells that are not in stock where they
// left; all but the count refuse a line with a negative quantity, naming it.
// `traits` are the document's line_traits().
void post_stock(tl::db::Connection& c, const DocumentKind& kind, const QString& dh, const LineTraits& traits);
void post_stock(tl::db::Connection& c, const DocumentKind& kind, const QString& dh);

// Takes back what post_stock booked; refuses when a batch it made was consumed, or an S/N
// number or cell it brought has left since.
void unpost_stock(tl::db::Connection& c, const DocumentKind& kind, const QString& dh);

}  // namespace tl::server::documents
