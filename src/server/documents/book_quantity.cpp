/*
 * Stops the approval of a count whose book quantities no longer match the stock. It compares the
 * document's lines in one query and reads their line numbers only once a mismatch is found. The
 * call belongs in the same transaction as the posting, since its row locks last no longer than
 * that.
 */
#include "server/documents/book_quantity.h"

#include "platform/db/value_text.h"
#include "server/documents/named_lines.h"
#include "server/stock/key_stock.h"
#include "server/table_names.h"

#include <QHash>

namespace tl::server::documents {

namespace {

// Each line's number as the window shows it, by its autoid: in one read, however many
// lines a refusal names.
QHash<qint64, int> line_numbers(tl::db::Connection& c, const QString& lines, const QString& dh) {
    QHash<qint64, int> numbers;
    // Counted from 1 in autoid order: autoids 12, 15 and 19 give 1, 2 and 3.
    for (const QVariantList& row : c.select("select autoid from " + lines + " where dh = ? order by autoid", {dh}).rows)
        numbers.insert(tl::db::valueInt(row[0]), int(numbers.size()) + 1);
    return numbers;
}

}  // namespace

void refuse_stale_book(tl::db::Connection& c, const DocumentKind& kind, const QString& dh) {
    if (kind.bookQuantity.isEmpty()) return;
    const QString lines = checked_identifier(kind.lines());
    // Sorted locking keeps two approvals from blocking each other: if both hold goods 3 and 8,
    // both take 3 first.
    if (c.engine() == tl::db::Engine::Postgres)
        c.select("select autoid from zl_hp where autoid in (select hid from " + lines +
                     " where dh = ?) order by autoid for update",
                 {dh});
    // each line's stock read by its key's own ledger rows, not the whole ledger grouped
    const QString onHand = stock::key_stock_quantity("M.hid", "M." + checked_identifier(kind.side.warehouse),
                                                    "M." + checked_identifier(kind.side.attribute));
    // Rounding to four decimals ignores smaller differences: 10.00004 against 10 passes, 10.0001
    // is refused. Materializing S works out each line's stock once for both the filter and the
    // message.
    const tl::db::ResultSet stale = c.select(
        "with S as materialized (select M.autoid, H.h_code, H.h_name, M." + checked_identifier(kind.bookQuantity) +
            " book, " + onHand + " kc_sl from " + lines +
            " M join zl_hp H on H.autoid = M.hid where M.dh = ?)"
            " select autoid, h_code, h_name, book, kc_sl from S where round(book - kc_sl, 4) <> 0 order by autoid",
        {dh});
    if (stale.rows.isEmpty()) return;
    const QHash<qint64, int> numbers = line_numbers(c, lines, dh);
    refuse_naming_lines(QStringLiteral("盘点后库存已变动，请重新引入当前库存后再审核："), int(stale.rows.size()),
                        [&](int i) {
                            const QVariantList& line = stale.rows[i];
                            // The number fills its place first and the four texts follow in one
                            // call, so a "%4" inside a goods name stays as it is.
                            return QStringLiteral("第%1行“%2%3”账面数量%4，现有库存%5；")
                                .arg(numbers.value(tl::db::valueInt(line[0])))
                                .arg(tl::db::valueText(line[1]).trimmed(), tl::db::valueText(line[2]).trimmed(),
                                     quantity_text(line[3]), quantity_text(line[4]));
                        });
}

}  // namespace tl::server::documents
