#include "server/stock/serial_stock.h"

#include "server/table_names.h"

namespace tl::server::stock {

void post_serials_and_cells(tl::db::Connection& c, const DocumentDetails& doc, int sign) {
    const QString lines = checked_identifier(doc.lines);
    const QString side = "M." + checked_identifier(doc.side.warehouse) + ", M." + checked_identifier(doc.side.attribute);
    c.exec("insert into jxc_kucun_xlh (xlh, hid, ckid, hkid, sl, doc_kind, dh, mxid) "
           "select X.xlh, M.hid, " +
               side + ", X.sl * ?, ?, X.dh, X.mxid from " + checked_identifier(doc.serials) + " X join " + lines +
               " M on M.autoid = X.mxid where X.dh = ? and X.xlh <> ''" + portion_condition(doc.portion),
           {sign, doc.kind, doc.dh});
    c.exec("insert into jxc_kucun_cc (hid, ckid, hkid, colorid, chimaid, sl, doc_kind, dh, mxid) "
           "select M.hid, " +
               side + ", X.colorid, X.chimaid, X.sl * ?, ?, X.dh, X.mxid from " + checked_identifier(doc.cells) +
               " X join " + lines + " M on M.autoid = X.mxid where X.dh = ? and X.sl <> 0" + portion_condition(doc.portion),
           {sign, doc.kind, doc.dh});
}

void refuse_serials_not_in_stock(tl::db::Connection& c, const QString& kind, const QString& dh) {
    const tl::db::ResultSet missing = c.select(
        QStringLiteral("select distinct H.h_code from jxc_kucun_xlh D join zl_hp H on H.autoid = D.hid "
                       "where D.doc_kind = ? and D.dh = ? and (select sum(S.sl) from jxc_kucun_xlh S where "
                       "S.xlh = D.xlh and S.hid = D.hid and S.ckid = D.ckid and S.hkid = D.hkid) < 0 order by H.h_code"),
        {kind, dh});
    if (missing.rows.isEmpty()) return;
    QString entries;
    for (const QVariantList& row : missing.rows) entries += "【" + dh + "->" + row[0].toString() + "】";
    throw tl::db::DbError(QStringLiteral("S/N库存数量不足或s/n不对:") + entries);
}

void undo_serials_and_cells(tl::db::Connection& c, const QString& kind, const QString& dh) {
    c.exec(QStringLiteral("delete from jxc_kucun_xlh where doc_kind = ? and dh = ?"), {kind, dh});
    c.exec(QStringLiteral("delete from jxc_kucun_cc where doc_kind = ? and dh = ?"), {kind, dh});
}

}  // namespace tl::server::stock
