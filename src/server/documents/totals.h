#pragma once
// The header's totals, which every change of the lines keeps in step: h_je (before tax),
// zk_je (discount), t_je (tax) and ys_je (what is owed: the sum of HT_je, tax included),
// each kept to the four places of its column on both engines.
#include "platform/db/connection.h"
#include "platform/db/decimal_digits.h"
#include "server/documents/document_kind.h"

namespace tl::server::documents {

// An amount worked out in SQL (a sum, a difference), as its numeric(18,4) column keeps it,
// the same on both engines: SQLite adds and subtracts the binary numbers it keeps, which
// leave a trace (0.1 + 0.2 - 0.3 is not 0) that the amount's four places drop.
QString kept_amount(const QString& expression);
// An amount read back, on its digits as its four places keep it: what a comparison or a
// message works with ("还差0.0001", never a double's "0.00" or "0.345599999999999").
tl::db::DecimalDigits amount_digits(const QVariant& amount);

// Computes the totals of `dh` again from its lines.
void refresh_totals(tl::db::Connection& c, const DocumentKind& kind, const QString& dh);

// Refuses, naming the column, a total of `dh` beyond what its column keeps, as PostgreSQL's
// update of it refuses it: SQLite keeps any number. Called after each update of the totals.
void refuse_totals_beyond_columns(tl::db::Connection& c, const DocumentKind& kind, const QString& dh);

// refresh_totals() as the parts of an update of the header, for a caller that sets more in
// the same statement: `sets` the set list, reading `from`, a subquery T of the lines of the
// document its one parameter names; `owed` the new ys_je as the update writes it.
struct TotalsUpdate {
    QString sets;
    QString from;
    QString owed;
};
TotalsUpdate totals_update(const DocumentKind& kind);

// The line columns the totals add up, "h_je, zk_je, t_je, HT_je": a line's amounts are
// read in this order.
QString line_amount_columns();

// Whether the totals of `kind`'s header add up its own lines (not another set's).
bool totals_add_own_lines(const DocumentKind& kind);

// Moves the totals of `dh` by the change of its line stored under `orderid`: `before` (its
// amounts as read, in line_amount_columns()' order; none for a line just added) out, the
// amounts it is stored with now in, in one statement
// and in O(1) however many lines the document has. The caller holds the header's lock
// since it read `before`, so no other change of the lines comes between.
void add_line_change(tl::db::Connection& c, const DocumentKind& kind, const QString& dh, qint64 orderid,
                     const QVariantList& before);

// The header's totals moved by a change of one line, as a statement's set list: the row
// `change` holds each amount's change under its line column's name (line_amount_columns()),
// the header's row is `header`.
QString totals_moved_by(const QString& header, const QString& change);

}  // namespace tl::server::documents
