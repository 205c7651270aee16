/*
 * Keeps a header's four totals at the rounded sums of its lines, with all the SQL generated from
 * one table of column pairs. Totals are either summed afresh from the lines or moved by the change
 * of one line. The two functions here that run an update end with refuse_totals_beyond_columns();
 * a caller that builds its own statement from totals_update() or totals_moved_by() has to call it
 * itself.
 */
#include "server/documents/totals.h"

#include "platform/db/column_types.h"

namespace tl::server::documents {

namespace {

// The header's totals and the line column each adds up.
struct Total {
    const char* header;
    const char* line;
};
// The order matters: line_amount_columns() lists the line columns in it, and add_line_change()
// reads `before` by the same index. Only ys_je adds up a line column of another name.
constexpr Total kTotals[] = {{"h_je", "h_je"}, {"zk_je", "zk_je"}, {"t_je", "t_je"}, {"ys_je", "HT_je"}};

QString kept(const QString& sum) { return kept_amount(sum); }

}  // namespace

QString kept_amount(const QString& expression) { return "round(" + expression + ", 4)"; }

tl::db::DecimalDigits amount_digits(const QVariant& amount) {
    return tl::db::DecimalDigits::ofValue(amount).value_or(tl::db::DecimalDigits{}).roundedTo(4);
}

// The lines are read once for all four sums.
TotalsUpdate totals_update(const DocumentKind& kind) {
    const QString lines = kind.totalsLines.isEmpty() ? kind.lines() : kind.totalsLines;
    QStringList sums, sets;
    for (const Total& t : kTotals) {
        // A sum without group by returns one row even when no line matches, so a document emptied
        // of its lines gets totals of 0 instead of keeping its old ones.
        sums << QStringLiteral("coalesce(sum(M.%1), 0) %2").arg(QLatin1String(t.line), QLatin1String(t.header));
        sets << QStringLiteral("%1 = %2").arg(QLatin1String(t.header), kept("T." + QLatin1String(t.header)));
    }
    return {sets.join(", "), "(select " + sums.join(", ") + " from " + lines + " M where M.dh = ?) T",
            kept(QStringLiteral("T.ys_je"))};
}

void refresh_totals(tl::db::Connection& c, const DocumentKind& kind, const QString& dh) {
    const TotalsUpdate totals = totals_update(kind);
    // The first dh fills the subquery's parameter, the second picks the header row. T exposes
    // nothing but the sums, so the unqualified dh is the header's.
    c.exec("update " + kind.header() + " set " + totals.sets + " from " + totals.from + " where dh = ?", {dh, dh});
    refuse_totals_beyond_columns(c, kind, dh);
}

void refuse_totals_beyond_columns(tl::db::Connection& c, const DocumentKind& kind, const QString& dh) {
    if (c.engine() != tl::db::Engine::Sqlite) return;
    QStringList names;
    for (const Total& t : kTotals) names << QLatin1String(t.header);
    const QVariantList stored =
        c.select("select " + names.join(", ") + " from " + kind.header() + " where dh = ?", {dh}).rows.value(0);
    for (qsizetype i = 0; i < stored.size(); ++i)
        if (const tl::db::ColumnType* type = c.columnType(kind.header(), names[i]))
            tl::db::fitToColumn(stored[i], *type, names[i]);
}

QString line_amount_columns() {
    QStringList columns;
    for (const Total& t : kTotals) columns << QLatin1String(t.line);
    return columns.join(", ");
}

QString totals_moved_by(const QString& header, const QString& change) {
    QStringList sets;
    for (const Total& t : kTotals)
        sets << QStringLiteral("%1 = %2").arg(
            QLatin1String(t.header),
            kept(QStringLiteral("%1.%2 + %3.%4").arg(header, QLatin1String(t.header), change, QLatin1String(t.line))));
    return sets.join(", ");
}

bool totals_add_own_lines(const DocumentKind& kind) {
    return kind.totalsLines.isEmpty() || kind.totalsLines == kind.lines();
}

void add_line_change(tl::db::Connection& c, const DocumentKind& kind, const QString& dh, qint64 orderid,
                     const QVariantList& before) {
    if (!totals_add_own_lines(kind)) return;
    QStringList sets;
    QVariantList params;
    for (size_t i = 0; i < std::size(kTotals); ++i) {
        const Total& t = kTotals[i];
        sets << QStringLiteral("%1 = %2").arg(
            QLatin1String(t.header),
            kept(QStringLiteral("%1 - ? + coalesce((select M.%2 from %3 M where M.dh = ? and M.orderid = ?), 0)")
                     .arg(QLatin1String(t.header), QLatin1String(t.line), kind.lines())));
        // The parameters follow each set item's placeholders: old amount, dh, orderid. A total of
        // 100 with an old amount of 30 and 45 now stored becomes 100 - 30 + 45 = 115; if the line
        // is gone, coalesce makes it 70.
        params << (before.isEmpty() ? QVariant(0) : before.at(qsizetype(i))) << dh << orderid;
    }
    c.exec("update " + kind.header() + " set " + sets.join(", ") + " where dh = ?", params << dh);
    refuse_totals_beyond_columns(c, kind, dh);
}

}  // namespace tl::server::documents
