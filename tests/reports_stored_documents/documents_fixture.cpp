/*
 * Writes test documents, lines, stock batches and a supplier straight into the tables, and reads a
 * grid column back as text. A document kind is the prefix of its tables: the header goes to `_zhu`
 * and the lines to `_mx`, tied together by dh alone. Names are turned into autoids by `id` at the
 * moment of insertion, so the masters they refer to must already exist. Columns passed by the
 * caller are merged last and win over the defaults.
 */
#include "reports_stored_documents/documents_fixture.h"

#include "platform/db/dataset.h"
#include "platform/ui/data_grid.h"

namespace tl::test {

// Only `value` is bound; a placeholder cannot stand for a table or column name, so those two are
// joined into the statement and must be valid identifiers.
QVariant DocumentReportTest::id(const QString& table, const QString& column, const QString& value) {
    return scalar("select autoid from " + table + " where " + column + "=?", {value});
}

void DocumentReportTest::addSupplier() {
    // The supplier hangs on the lowest autoid in zl_qy with bit_gys=1, so such a row has to be
    // there first.
    insertRow(
        "zl_qy_gys",
        {{"K_code", "S01"}, {"K_name", "华北五金"}, {"qyid", scalar("select min(autoid) from zl_qy where bit_gys=1")}});
}

void DocumentReportTest::addDocument(const QString& kind, const QString& dh, const QString& outlet,
                                     const QVariantMap& header) {
    QVariantMap row{{"dh", dh},
                    {"rq", today.toString("yyyy-MM-dd 09:00:00")},
                    {"uid", 0},
                    {"bit_en", 1},
                    {"wid", id("csys_wd", "name", outlet)}};
    // Must follow the defaults, since a key present in both maps takes the value inserted last: a
    // header with bit_en 0 gives an unapproved document.
    row.insert(header);
    insertRow(kind + "_zhu", row);
}

qint64 DocumentReportTest::addLine(const QString& kind, const QString& dh, int orderid, const QString& goods,
                                   double quantity, const QVariantMap& line) {
    QVariantMap row{{"dh", dh},
                    {"orderid", orderid},
                    {"hid", id("zl_hp", "h_code", goods)},
                    {"jy_hjid", id("zl_h_jldw", "name", "个")},
                    {"hkid", id("zl_hk", "name", "无")},
                    {"ckid", id("zl_ck", "name", "一号仓库")},
                    {"bmid", id("zl_bumen", "name", "综合部")},
                    {"sellid", id("zl_yg", "Y_name", "李四")},
                    {"jy_h_sl", quantity},
                    {"h_sl", quantity},
                    {"h_dj", 10},
                    {"h_je", quantity * 10}};
    // Nothing is recalculated after this merge. With quantity 2 the amount is already 20, and a
    // `line` that replaces h_dj must bring its own h_je too.
    row.insert(line);
    insertRow(kind + "_mx", row);
    // The autoid is what `_cc` and `_xlh` rows store as mxid. It is found by dh and orderid, so an
    // orderid may be used once per document.
    return scalar("select autoid from " + kind + "_mx where dh=? and orderid=?", {dh, orderid}).toLongLong();
}

void DocumentReportTest::addBatch(const QString& batch, const QString& goods, double left, const QDate& received,
                                  const QDate& expires) {
    // Ten pieces are always received and the rest counted as gone: `left` 4 gives h_sl_c 6. `left`
    // should stay within 0 to 10. A missing expiry date is stored as the first day of 2000, and no
    // receipt document is written for the dh.
    insertRow("jxc_kucun",
              {{"picino", batch},
               {"hid", id("zl_hp", "h_code", goods)},
               {"ckid", id("zl_ck", "name", "一号仓库")},
               {"hkid", id("zl_hk", "name", "无")},
               {"h_sl", 10},
               {"h_sl_c", 10 - left},
               {"h_dj", 2},
               {"h_pihao", batch},
               {"h_yxrq", (expires.isValid() ? expires : QDate(2000, 1, 1)).toString("yyyy-MM-dd 00:00:00")},
               {"doc_kind", "jxc_cg_rk"},
               {"dh", batch},
               {"orderid", 1},
               {"rq", received.toString("yyyy-MM-dd 08:00:00")},
               {"doc_rq", received.toString("yyyy-MM-dd 08:00:00")}});
}

QStringList DocumentReportTest::shown(const char* column) const {
    const tl::db::Dataset* rows = window->grid()->dataset();
    QStringList values;
    // A window without an open result gives an empty list, the same as a result with no rows.
    if (!rows || !rows->isOpen()) return values;
    for (int r = 0; r < rows->recordCount(); ++r) values << rows->value(r, column).toString();
    return values;
}

}  // namespace tl::test
