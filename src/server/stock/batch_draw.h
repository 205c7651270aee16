#pragma once
// A document's issue worked out inside PostgreSQL in one statement: each line's quantity laid
// along its batches, oldest first, by running sums, the consumptions inserted and the batches
// raised by them, so that no batch or consumption travels to the client and back. A line
// takes from its batches what the running sum of the lines before it (in the order of their
// keys) has left, which is what drawing the lines one after another takes, as long as the
// lines that share a batch all may draw on the same batches.
#include "platform/db/connection.h"
#include "server/stock/ledger.h"

#include <optional>

namespace tl::server::stock {

// The document's lines M as the ledger reads them, each piece an SQL text over M.
struct BatchDraw {
    QString from;       // the lines M and what their ledger rows record (the header ZH)
    QString condition;  // the booked lines of the document
    QString quantity;   // a line's booked quantity
    QString warehouse;  // the lines' side: their warehouse and attribute
    QString attribute;
    QString record;         // the values every ledger row records, in `recordColumns`' order
    QString recordColumns;  // their columns in jxc_kucun_xh
    QVariantList params;    // those of `record`, then of `condition`
    QString kind;           // what the consumptions record of the document
    QString dh;
};

// Draws the document's lines from their batches and, when `returned`, gives back what each
// took, in the order of the lines' goods and keys and of the batches. Nothing is written and
// nothing given when a line's batches hold too little (the caller then issues beyond them or
// refuses) or when lines of one item, warehouse and attribute differ in whether they name a
// batch number (they draw on overlapping batches in a way running sums do not follow).
std::optional<QVector<Consumption>> draw_in_server(tl::db::Connection& c, const BatchDraw& d, bool returned);

}  // namespace tl::server::stock
