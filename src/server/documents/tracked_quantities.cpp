#include "server/documents/tracked_quantities.h"

#include "platform/db/value_text.h"
#include "server/documents/named_lines.h"
#include "server/table_names.h"

namespace tl::server::documents {

namespace {

// The lines of goods flagged `flag` whose detail rows (their `measure` over `details`, by
// line) differ from their quantity, in one statement however many lines the document has:
// each line's number as the window shows it, goods code and name, the measure, the quantity.
// The detail rows are summed once, first: a planner that knows nothing yet of a new
// document's rows otherwise summed them all again for each line.
tl::db::ResultSet unlike_lines(tl::db::Connection& c, const QString& lines, const QString& flag, const QString& details,
                               const QString& measure, const QString& dh) {
    const QString table = checked_identifier(lines);
    return c.select("with X as materialized (select mxid, " + measure + " n from " + checked_identifier(details) +
                        " where dh = ? group by mxid) select (select count(*) from " + table +
                        " P where P.dh = M.dh and P.autoid <= M.autoid), H.h_code, H.h_name, coalesce(X.n, 0), "
                        "M.h_sl from " + table + " M join zl_hp H on H.autoid = M.hid left join X on X.mxid = M.autoid "
                        "where M.dh = ? and H." + flag + " = 1 and round(coalesce(X.n, 0) - M.h_sl, 4) <> 0 "
                        "order by M.autoid",
                    {dh, dh});
}

void refuse_unlike(const tl::db::ResultSet& unlike, const QString& words, const QString& measured) {
    refuse_naming_lines(words, int(unlike.rows.size()), [&](int i) {
        const QVariantList& line = unlike.rows[i];
        return QStringLiteral("第%1行“%2%3”%4%5，数量%6；")
            .arg(tl::db::valueInt(line[0]))
            .arg(tl::db::valueText(line[1]).trimmed(), tl::db::valueText(line[2]).trimmed(), measured,
                 quantity_text(line[3]), quantity_text(line[4]));
    });
}

}  // namespace

void refuse_serials_unlike_quantities(tl::db::Connection& c, const DocumentKind& kind, const QString& dh) {
    if (!kind.keepsSerials || kind.stock == StockDirection::None) return;
    // a filled row is one S/N number; the count's are found (+1) or missing (-1)
    const QString measure = kind.signedLines()
                                ? QStringLiteral("sum(case when xlh = '' then 0 when sl < 0 then -1 else 1 end)")
                                : QStringLiteral("sum(case when xlh = '' then 0 else 1 end)");
    refuse_unlike(unlike_lines(c, kind.lines(), QStringLiteral("bit_xlh"), kind.serials(), measure, dh),
                  QStringLiteral("S/N数量与货品数量不一致，不能审核："), QStringLiteral("S/N数量"));
}

void refuse_cells_unlike_quantities(tl::db::Connection& c, const DocumentKind& kind, const QString& dh) {
    if (!kind.keepsCells) return;
    refuse_unlike(unlike_lines(c, kind.lines(), QStringLiteral("bit_cc"), kind.cells(), QStringLiteral("sum(sl)"), dh),
                  QStringLiteral("颜色尺码数量与货品数量不一致，不能审核："), QStringLiteral("颜色尺码合计"));
}

}  // namespace tl::server::documents
