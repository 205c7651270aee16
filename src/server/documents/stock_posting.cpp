#include "server/documents/stock_posting.h"

#include "platform/db/value_text.h"
#include "server/documents/issued_cost.h"
#include "server/documents/refusals.h"
#include "server/stock/ledger.h"
#include "server/stock/serial_stock.h"
#include "server/table_names.h"

namespace tl::server::documents {

namespace {

using stock::LinePortion;

// Refuses the first line, in the order the lines were entered, of the document's lines M
// that `lines` gives (the tables it names after "from", joined to their goods H, then
// `where`): "第<n>行货品“<code><name>”的<fault>，不能审核。". `with` goes before the select.
void refuse_first_line(tl::db::Connection& c, const DocumentKind& kind, const QString& with, const QString& lines,
                       const QString& where, const QVariantList& params, const QString& fault) {
    const tl::db::ResultSet found =
        c.select(with + "select (select count(*) from " + kind.lines() +
                     " P where P.dh = M.dh and P.autoid <= M.autoid), H.h_code, H.h_name from " + lines +
                     " join zl_hp H on H.autoid = M.hid where " + where + " order by M.autoid limit 1",
                 params);
    if (found.rows.isEmpty()) return;
    const QVariantList& line = found.rows[0];
    throw tl::db::DbError(QStringLiteral("第%1行货品“%2%3”的%4，不能审核。")
                              .arg(tl::db::valueInt(line[0]))
                              .arg(tl::db::valueText(line[1]).trimmed(), tl::db::valueText(line[2]).trimmed(), fault));
}

// The batch cost change shows the partner of a batch's document from the table its kid names.
QString partner_side(const DocumentKind& kind) {
    for (const SaveField& f : kind.saveFields) {
        if (f.name != QLatin1String("kid")) continue;
        if (f.refTable == QLatin1String("zl_qy_gys")) return QStringLiteral("G");
        if (f.refTable == QLatin1String("zl_qy_kehu")) return QStringLiteral("K");
    }
    return {};
}

stock::DocumentDetails details(const DocumentKind& kind, const QString& dh, const StockSide& side) {
    return {kind.key, kind.lines(), kind.serials(), kind.cells(), dh, side, LinePortion::Whole, kind.signedLines()};
}

// The document's S/N rows and cells posted where its stock moved at `side`.
void post_details(tl::db::Connection& c, const DocumentKind& kind, const QString& dh, const StockSide& side, int sign,
                  const LineTraits& t) {
    if (t.serials) stock::post_serials(c, details(kind, dh, side), sign);
    if (t.cells) stock::post_cells(c, details(kind, dh, side), sign);
}

// Which way a document's stock went at its sides, for what its S/N rows and cells are held to.
enum class Went { In, Out, Both };

// Refuses, in this order, an S/N number that left where it was not in stock, one that came
// in where it was already, and a cell taken below nothing.
void refuse_details(tl::db::Connection& c, const DocumentKind& kind, const QString& dh, const LineTraits& t,
                    Went went) {
    if (t.serials && went != Went::In) stock::refuse_serials_not_in_stock(c, kind.key, dh);
    if (t.serials && went != Went::Out) stock::refuse_serials_in_stock_twice(c, kind.key, dh);
    if (t.cells && went != Went::In) stock::refuse_cells_below_stock(c, kind.key, dh);
}

void receive(tl::db::Connection& c, const DocumentKind& kind, const QString& dh, const LineTraits& t) {
    if (kind.receiptCost == ReceiptCost::IssuedCost) receive_at_issued_cost(c, kind, dh);
    else stock::receive(c, document_lines(kind, dh));
    post_details(c, kind, dh, kind.side, 1, t);
    refuse_details(c, kind, dh, t, Went::In);
}

void issue(tl::db::Connection& c, const DocumentKind& kind, const QString& dh, const LineTraits& t) {
    stock::issue(c, document_lines(kind, dh));
    post_details(c, kind, dh, kind.side, -1, t);
    refuse_details(c, kind, dh, t, Went::Out);
}

// A line whose goods would enter the very warehouse and attribute they leave moves nothing,
// yet its approval would still draw on the oldest batches and book the goods in again as a
// batch of today, at a cost merged from theirs.
void refuse_lines_moving_nowhere(tl::db::Connection& c, const DocumentKind& kind, const QString& dh) {
    const QString same =
        QStringLiteral("M.%1 = M.%2 and M.%3 = M.%4")
            .arg(kind.side.warehouse, kind.inSide.warehouse, kind.side.attribute, kind.inSide.attribute);
    refuse_first_line(c, kind, {}, kind.lines() + " M", "M.dh = ? and " + same, {dh},
                      QStringLiteral("调入仓库和属性与调出相同"));
}

// The goods leave one side and enter the other, S/N numbers and cells with them.
void transfer(tl::db::Connection& c, const DocumentKind& kind, const QString& dh, const LineTraits& t) {
    refuse_lines_moving_nowhere(c, kind, dh);
    stock::transfer(c, document_lines(kind, dh), kind.inSide);
    post_details(c, kind, dh, kind.side, -1, t);
    post_details(c, kind, dh, kind.inSide, 1, t);
    refuse_details(c, kind, dh, t, Went::Both);
}

// The S/N rows and cells carry their own signs (an S/N found or missing, a cell gained or
// lost, both within one line), so each moves by it once.
void book_difference(tl::db::Connection& c, const DocumentKind& kind, const QString& dh, const LineTraits& t) {
    stock::book_difference(c, document_lines(kind, dh));
    post_details(c, kind, dh, kind.side, 1, t);
    refuse_details(c, kind, dh, t, Went::Both);
}

// A negative quantity would move stock the other way with no batch or issue behind it.
void refuse_negative_quantities(tl::db::Connection& c, const DocumentKind& kind, const QString& dh) {
    refuse_first_line(c, kind, {}, kind.lines() + " M", QStringLiteral("M.dh = ? and M.h_sl < 0"), {dh},
                      QStringLiteral("数量为负数"));
}

// Less than nothing counted is no count: its loss would be more than the book holds.
void refuse_negative_counts(tl::db::Connection& c, const DocumentKind& kind, const QString& dh) {
    refuse_first_line(c, kind, {}, kind.lines() + " M",
                      "M.dh = ? and M." + checked_identifier(kind.countedQuantity) + " < 0", {dh},
                      QStringLiteral("盘点数量为负数"));
}

// A cell below nothing would move that colour and size the other way, hidden inside a line
// whose quantity adds up (a count's cells carry their own signs). The document's cells are
// read once, first: a planner that knows nothing yet of a new document's lines and cells
// otherwise read all of its cells again for each line.
void refuse_negative_cells(tl::db::Connection& c, const DocumentKind& kind, const QString& dh) {
    refuse_first_line(
        c, kind, "with N as materialized (select distinct mxid from " + kind.cells() + " where dh = ? and sl < 0) ",
        "N join " + kind.lines() + " M on M.autoid = N.mxid", QStringLiteral("M.dh = ?"), {dh, dh},
        QStringLiteral("颜色尺码数量为负数"));
}

// A line received as a batch at its own cost (h_je / h_sl) with a negative amount would put
// goods into stock worth less than nothing; a kind that books what it receives at the cost
// the goods left with never reads the amount.
void refuse_negative_received_amounts(tl::db::Connection& c, const DocumentKind& kind, const QString& dh) {
    const bool atLineCost = kind.stock == StockDirection::Difference ||
                            (kind.stock == StockDirection::Receive && kind.receiptCost == ReceiptCost::LineAmount);
    if (atLineCost)
        refuse_first_line(c, kind, {}, kind.lines() + " M", QStringLiteral("M.dh = ? and M.h_sl > 0 and M.h_je < 0"),
                          {dh}, QStringLiteral("金额为负数"));
}

}  // namespace

stock::DocumentLines document_lines(const DocumentKind& kind, const QString& dh, LinePortion portion) {
    return {kind.key, kind.lines(), dh, kind.header(), {}, kind.side, portion, partner_side(kind),
            kind.refusesShortKeys};
}

void post_stock(tl::db::Connection& c, const DocumentKind& kind, const QString& dh, const LineTraits& t) {
    if (kind.stock == StockDirection::None) return;
    // a count's lines are differences: a loss is negative
    if (kind.stock != StockDirection::Difference && t.negativeQuantity) refuse_negative_quantities(c, kind, dh);
    if (!kind.countedQuantity.isEmpty()) refuse_negative_counts(c, kind, dh);
    if (kind.stock != StockDirection::Difference && t.cells) refuse_negative_cells(c, kind, dh);
    if (t.negativeReceivedAmount) refuse_negative_received_amounts(c, kind, dh);
    switch (kind.stock) {
    case StockDirection::None: return;
    case StockDirection::Receive: return receive(c, kind, dh, t);
    case StockDirection::Issue: return issue(c, kind, dh, t);
    case StockDirection::Transfer: return transfer(c, kind, dh, t);
    case StockDirection::Difference: return book_difference(c, kind, dh, t);
    }
}

void post_stock(tl::db::Connection& c, const DocumentKind& kind, const QString& dh) {
    post_stock(c, kind, dh, line_traits(c, kind, dh));
}

// A kind that received takes its batches back first: the refusal of a consumed batch then
// comes before anything was given back.
void unpost_stock(tl::db::Connection& c, const DocumentKind& kind, const QString& dh) {
    if (kind.stock == StockDirection::None) return;
    if (kind.stock != StockDirection::Issue) stock::undo_receive(c, document_lines(kind, dh), kBatchConsumed);
    if (kind.stock != StockDirection::Receive) stock::undo_issue(c, kind.key, dh);
    stock::refuse_undo_of_what_left(c, kind.key, dh, kBatchConsumed);
    stock::refuse_undo_of_serials_back_in_stock(c, kind.key, dh);
    stock::undo_serials_and_cells(c, kind.key, dh);
}

}  // namespace tl::server::documents
