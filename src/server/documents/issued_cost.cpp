/*
 * Splits the quantity of each returned line into parts with a unit cost and receives them into
 * stock. parts_of asks source_parts for what the source line's issue consumed, less what
 * returned_by_cost finds already back, and prices the remainder by fallback_unit_cost. The lines
 * are posted one at a time, because each reads the stock rows of those before it.
 */
#include "server/documents/issued_cost.h"

#include "platform/db/column_types.h"
#include "platform/db/value_text.h"
#include "server/documents/stock_posting.h"

#include <QHash>
#include <algorithm>

namespace tl::server::documents {

namespace {

// Quantities are kept to four decimals; less than this is nothing.
constexpr double kNothing = 1e-9;

// An empty sourceDh marks a line without a source; sourceOrderid is then not looked at.
struct ReturnedLine {
    qint64 orderid = 0;
    qint64 hid = 0;
    double quantity = 0;
    QString sourceDh;
    qint64 sourceOrderid = 0;
};

// Unit costs are stored to six decimals; the key compares them as stored.
qint64 cost_key(double unitCost) { return tl::db::fixedPoint(unitCost, 6, QStringLiteral("h_dj")); }

// The average is weighted by what each batch still holds: 2 left at 10 and 6 left at 14 give (20 +
// 84) / 8 = 13. With no batch holding stock the sum is null, and the newest batch, even a used-up
// one, gives the cost.
double fallback_unit_cost(tl::db::Connection& c, qint64 hid) {
    const QVariant average = c.scalar(QStringLiteral("select sum((h_sl - h_sl_c) * h_dj) * 1.0 / sum(h_sl - h_sl_c) "
                                                     "from jxc_kucun where hid = ? and h_sl > h_sl_c"),
                                      {hid});
    if (!average.isNull()) return tl::db::valueDouble(average);
    const tl::db::ResultSet newest =
        c.select(QStringLiteral("select h_dj from jxc_kucun where hid = ? order by autoid desc limit 1"), {hid});
    if (!newest.rows.isEmpty()) return tl::db::valueDouble(newest.rows[0][0]);
    return tl::db::valueDouble(c.scalar(QStringLiteral("select h_jia_cg_can from zl_hp where autoid = ?"), {hid}));
}

// What the approved lines of this kind taken from the line's source line (this
// document's earlier lines included) brought back, by unit cost.
QHash<qint64, double> returned_by_cost(tl::db::Connection& c, const DocumentKind& kind, const ReturnedLine& line) {
    QHash<qint64, double> returned;
    // Sums h_sl, the quantity received, not what the batch still holds, so returned goods that
    // were issued again still count as brought back.
    const tl::db::ResultSet rows = c.select(
        "select B.h_dj, sum(B.h_sl) from jxc_kucun B join " + kind.lines() +
            " M on M.dh = B.dh and M.orderid = B.orderid where B.doc_kind = ? and M.old_dh = ? and M.orderid1 = ? "
            "group by B.h_dj",
        {kind.key, line.sourceDh, line.sourceOrderid});
    for (const QVariantList& row : rows.rows) returned[cost_key(tl::db::valueDouble(row[0]))] += tl::db::valueDouble(row[1]);
    return returned;
}

// The source line's consumptions, the latest first, less what came back already.
QVector<stock::CostPart> source_parts(tl::db::Connection& c, const DocumentKind& kind, const ReturnedLine& line) {
    // Example: the source consumed 4 at 10 and then 3 at 12, and 2 at 12 came back earlier. A
    // return of 5 meets the 3 at 12 first, finds 1 of them still out and takes it, then takes 4 at
    // 10. A return of 6 would leave 1 for parts_of to price.
    QHash<qint64, double> returned = returned_by_cost(c, kind, line);
    const tl::db::ResultSet consumed = c.select(QStringLiteral("select sl, h_dj from jxc_kucun_xh where doc_kind = ? "
                                                               "and dh = ? and orderid = ? order by autoid desc"),
                                                {kind.sourceKind, line.sourceDh, line.sourceOrderid});
    QVector<stock::CostPart> parts;
    double left = line.quantity;
    for (const QVariantList& row : consumed.rows) {
        if (left <= kNothing) break;
        const double unitCost = tl::db::valueDouble(row[1]);
        double& back = returned[cost_key(unitCost)];
        const double taken = tl::db::valueDouble(row[0]);
        const double gone = std::min(back, taken);
        // Several consumptions can share one cost, so what this one absorbs is used up before the
        // next: with 5 back at 10, consumptions of 3 and 4 absorb 3 and 2.
        back -= gone;
        const double take = std::min(left, taken - gone);
        // This consumption came back in full; an earlier one may still have goods out, so the loop
        // goes on.
        if (take <= kNothing) continue;
        parts.append({take, unitCost});
        left -= take;
    }
    return parts;
}

// The parts add up to the line's quantity, to within kNothing; a quantity of zero or less gives no
// parts.
QVector<stock::CostPart> parts_of(tl::db::Connection& c, const DocumentKind& kind, const ReturnedLine& line) {
    QVector<stock::CostPart> parts;
    if (!line.sourceDh.isEmpty()) parts = source_parts(c, kind, line);
    double left = line.quantity;
    for (const stock::CostPart& p : parts) left -= p.quantity;
    if (left > kNothing) parts.append({left, fallback_unit_cost(c, line.hid)});
    return parts;
}

}  // namespace

void receive_at_issued_cost(tl::db::Connection& c, const DocumentKind& kind, const QString& dh) {
    // by goods item, so that clients posting several items lock their rows in one order
    const tl::db::ResultSet rows = c.select("select orderid, hid, h_sl, old_dh, orderid1 from " + kind.lines() +
                                                " where dh = ? order by hid, orderid",
                                            {dh});
    const stock::DocumentLines doc = document_lines(kind, dh);
    for (const QVariantList& row : rows.rows) {
        // A kind without a source kind has no issue to look up, so its old_dh is ignored and the
        // whole line takes the fallback cost.
        const ReturnedLine line{tl::db::valueInt(row[0]), tl::db::valueInt(row[1]), tl::db::valueDouble(row[2]),
                                kind.sourceKind.isEmpty() ? QString() : tl::db::valueText(row[3]).trimmed(),
                                tl::db::valueInt(row[4])};
        // Posted before the next line is priced: a second line from the same source line must find
        // this one's batches, or both would claim the same consumption.
        stock::receive_line(c, doc, line.orderid, parts_of(c, kind, line));
    }
}

}  // namespace tl::server::documents
