/*
 * Ties documents to the source lines they were taken from, through old_dh and orderid1 on the
 * taking line. Going forward, the sources are locked and checked, and the taken quantities are
 * kept in the source lines' old_sl and held against their h_sl. Going back, takers() tells which
 * kinds to search for approved documents that still hold a source's lines. Table names are the
 * kind's key with _mx for lines and _zhu for headers.
 */
#include "server/documents/source_lines.h"

#include "platform/db/value_text.h"

#include <QHash>
#include <QStringList>

namespace tl::server::documents {

namespace {

// The kinds that take lines from each kind, by the source kind's key.
QHash<QString, QStringList>& takers() {
    static QHash<QString, QStringList> byKind;
    return byKind;
}

QStringList source_numbers(tl::db::Connection& c, const DocumentKind& kind, const QString& dh) {
    QStringList numbers;
    for (const QVariantList& row : c.select("select distinct old_dh from " + kind.lines() +
                                                " where dh = ? and old_dh is not null and old_dh <> '' order by old_dh",
                                            {dh})
                                       .rows)
        numbers << tl::db::valueText(row[0]).trimmed();
    return numbers;
}

}  // namespace

void move_source_quantities(tl::db::Connection& c, const DocumentKind& kind, const QString& dh, int sign) {
    if (kind.sourceKind.isEmpty()) return;
    const QString source = kind.sourceKind + QStringLiteral("_mx");
    // The quantities are summed per source line first, because an update joined to several
    // matching rows applies just one of them. Two lines taking 3 and 2 from the same source line
    // arrive as 5, so an old_sl of 4 becomes 9 with sign 1 and 4 again with sign -1.
    c.exec("update " + source + " set old_sl = round(old_sl + ? * T.sl, 4) from (select old_dh, orderid1, sum(h_sl) sl from " +
               kind.lines() + " where dh = ? and old_dh is not null group by old_dh, orderid1) T where " + source +
               ".dh = T.old_dh and " + source + ".orderid = T.orderid1",
           {sign, dh});
}

void refuse_beyond_source(const tl::db::ProcContext& p, const DocumentKind& kind, const QString& dh) {
    if (!kind.sourceCapsQuantity) return;
    const QString source = kind.sourceKind + QStringLiteral("_mx");
    // Only source lines that this document takes from are looked at. The comparison is strict, so
    // a line of 10 may be taken in full, while 10.0001 is refused.
    const tl::db::ResultSet over = p.conn.select(
        "select H.h_code, H.h_name from " + source + " S join zl_hp H on H.autoid = S.hid where S.old_sl > S.h_sl and " +
            "exists (select 1 from " + kind.lines() + " M where M.dh = ? and M.old_dh = S.dh and " +
            "M.orderid1 = S.orderid) order by S.autoid limit 1",
        {dh});
    if (!over.rows.isEmpty())
        p.fail(tl::db::valueText(over.rows[0][0]).trimmed() + tl::db::valueText(over.rows[0][1]).trimmed() +
               QStringLiteral("的数量超过来源单据尚未退回的数量。"));
}

void register_taker(const DocumentKind& taker) {
    if (taker.sourceKind.isEmpty()) return;
    QStringList& kinds = takers()[taker.sourceKind];
    // Registering a kind again must not list it twice, or refuse_while_taken would run the same
    // query twice.
    if (!kinds.contains(taker.key)) kinds << taker.key;
}

void hold_sources(const tl::db::ProcContext& p, const DocumentKind& kind, const QString& dh) {
    if (kind.sourceKind.isEmpty()) return;
    const QString header = kind.sourceKind + QStringLiteral("_zhu");
    // Setting bit_en to itself changes no value but takes the row's lock until the transaction
    // ends, and the count of rows hit shows whether the source is there in the state it must have.
    const QString lock = "update " + header + " set bit_en = bit_en where dh = ?" +
                         (kind.sourceMustStandApproved ? QStringLiteral(" and bit_en = 1") : QString());
    for (const QString& source : source_numbers(p.conn, kind, dh)) {
        if (p.conn.execCount(lock, {source}) > 0) continue;
        // No row was hit: either the number is gone, or the source is there but not approved. The
        // count tells the two apart for the message.
        if (p.conn.scalar("select count(*) from " + header + " where dh = ?", {source}).toInt() == 0)
            p.fail(QStringLiteral("来源单据“%1”已经不存在，不能审核。").arg(source));
        p.fail(QStringLiteral("来源单据“%1”未审核，不能审核。").arg(source));
    }
}

void refuse_while_taken(const tl::db::ProcContext& p, const DocumentKind& kind, const QString& dh,
                        std::optional<qint64> orderid) {
    // A kind that no other takes from has an empty list here, so nothing is queried.
    for (const QString& taker : takers().value(kind.key)) {
        QString sql = "select M.dh from " + taker + "_mx M join " + taker +
                      "_zhu Z on Z.dh = M.dh where Z.bit_en = 1 and M.old_dh = ?";
        QVariantList params{dh};
        if (orderid) {
            sql += QStringLiteral(" and M.orderid1 = ?");
            params << *orderid;
        }
        const tl::db::ResultSet rows = p.conn.select(sql + QStringLiteral(" order by M.dh limit 1"), params);
        if (!rows.rows.isEmpty())
            p.fail(QStringLiteral("单据“%1”已引用本数据，请先反审核该单据后再操作。")
                       .arg(tl::db::valueText(rows.rows[0][0]).trimmed()));
    }
}

}  // namespace tl::server::documents
