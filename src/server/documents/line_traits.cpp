/*
 * Reads a document's line count and seven yes/no facts about its lines in a single select. The
 * facts about the lines and their goods are aggregates over the lines left-joined to zl_hp, while
 * those about S/N rows and cells come from subqueries on their own tables. The result row is then
 * unpacked by position into LineTraits.
 */
#include "server/documents/line_traits.h"

#include "platform/db/value_text.h"
#include "server/table_names.h"

namespace tl::server::documents {

namespace {

// The coalesce turns the null that max gives for a document without lines into 0; a null
// condition, as for a goods item not found, also counts as 0.
QString any(const QString& condition) { return "coalesce(max(case when " + condition + " then 1 else 0 end), 0)"; }

// Yields 0 or 1, since the inner limit stops at the first match. Each use adds one marker, to be
// bound to dh.
QString any_row(const QString& table, const QString& condition) {
    return "(select count(*) from (select 1 from " + checked_identifier(table) + " where dh = ? and " + condition +
           " limit 1) R)";
}

}  // namespace

LineTraits line_traits(tl::db::Connection& c, const DocumentKind& kind, const QString& dh) {
    // the S/N rows and cells are posted by a kind that moves stock; another may keep none
    const bool posts = kind.stock != StockDirection::None;
    const QString serials = posts ? any_row(kind.serials(), QStringLiteral("xlh <> ''")) : QStringLiteral("0");
    const QString cells = posts ? any_row(kind.cells(), QStringLiteral("sl <> 0")) : QStringLiteral("0");
    // One dh per marker: serials, cells, then the outer where. Without the two subqueries only the
    // last remains.
    const QVariantList params = posts ? QVariantList{dh, dh, dh} : QVariantList{dh};
    // every line counts, whether or not its goods item is still there
    const QVariantList row =
        c.select("select " + any(QStringLiteral("H.bit_xlh = 1")) + ", " + any(QStringLiteral("H.bit_cc = 1")) + ", " +
                     any(QStringLiteral("M.h_sl < 0")) + ", " + any(QStringLiteral("M.h_sl > 0 and M.h_je < 0")) +
                     ", " + serials + ", " + cells + ", count(*), " +
                     any(QStringLiteral("M.old_dh is not null and M.old_dh <> ''")) + " from " +
                     checked_identifier(kind.lines()) + " M left join zl_hp H on H.autoid = M.hid where M.dh = ?",
                 params)
            .rows.value(0);
    const auto flag = [&](int i) { return tl::db::valueInt(row.value(i)) != 0; };
    // The indexes follow the order of the select list, so a column added there shifts those after
    // it.
    LineTraits traits{int(tl::db::valueInt(row.value(6))), flag(7)};
    traits.serialGoods = flag(0);
    traits.cellGoods = flag(1);
    traits.negativeQuantity = flag(2);
    traits.negativeReceivedAmount = flag(3);
    traits.serials = flag(4);
    traits.cells = flag(5);
    return traits;
}

}  // namespace tl::server::documents
