#include "server/documents/book_quantity.h"

#include "platform/db/value_text.h"
#include "server/documents/named_lines.h"
#include "server/table_names.h"

#include <QHash>

namespace tl::server::documents {

namespace {

// Each line's number as the window shows it, by its autoid: in one read, however many
// lines a refusal names.
QHash<qint64, int> line_numbers(tl::db::Connection& c, const QString& lines, const QString& dh) {
    QHash<qint64, int> numbers;
    for (const QVariantList& row : c.select("select autoid from " + lines + " where dh = ? order by autoid", {dh}).rows)
        numbers.insert(tl::db::valueInt(row[0]), int(numbers.size()) + 1);
    return numbers;
}

}  // namespace

void refuse_stale_book(tl::db::Connection& c, const DocumentKind& kind, const QString& dh) {
    if (kind.bookQuantity.isEmpty()) return;
    const QString lines = checked_identifier(kind.lines());
    if (c.engine() == tl::db::Engine::Postgres)
        c.select("select autoid from zl_hp where autoid in (select hid from " + lines +
                     " where dh = ?) order by autoid for update",
                 {dh});
    const QString book = "M." + checked_identifier(kind.bookQuantity);
    const tl::db::ResultSet stale = c.select(
        "select M.autoid, H.h_code, H.h_name, " + book + ", coalesce(S.kc_sl, 0) from " + lines +
            " M join zl_hp H on H.autoid = M.hid left join vjxc_kucun_sl S on S.hid = M.hid and S.ckid = M." +
            checked_identifier(kind.side.warehouse) + " and S.hkid = M." + checked_identifier(kind.side.attribute) +
            " where M.dh = ? and round(" + book + " - coalesce(S.kc_sl, 0), 4) <> 0 order by M.autoid",
        {dh});
    if (stale.rows.isEmpty()) return;
    const QHash<qint64, int> numbers = line_numbers(c, lines, dh);
    refuse_naming_lines(QStringLiteral("盘点后库存已变动，请重新引入当前库存后再审核："), int(stale.rows.size()),
                        [&](int i) {
                            const QVariantList& line = stale.rows[i];
                            return QStringLiteral("第%1行“%2%3”账面数量%4，现有库存%5；")
                                .arg(numbers.value(tl::db::valueInt(line[0])))
                                .arg(tl::db::valueText(line[1]).trimmed(), tl::db::valueText(line[2]).trimmed(),
                                     quantity_text(line[3]), quantity_text(line[4]));
                        });
}

}  // namespace tl::server::documents
