/*
 * Keeps the S/N and the size-colour stock as signed movement rows, so that what stands of a number
 * or cell is the sum of its rows and no total is stored. Posting turns a document's detail rows
 * into movements marked with its kind and number, and undoing deletes the rows with that mark.
 * Posting compares nothing with the stock. The refusals do that by summing the rows, so those that
 * test a posting must run after it, and those that test an undo must run before it, while the
 * document's rows still exist. They report by throwing DbError and leave the rows as they are.
 */
#include "server/stock/serial_stock.h"

#include "platform/db/value_text.h"
#include "server/documents/named_lines.h"
#include "server/table_names.h"

namespace tl::server::stock {

namespace {

// The condition that S's goods item, warehouse and attribute are those of a line `dh` of `lines`.
QString at_a_line_of(const QString& lines) {
    // The caller's query must name the ledger table S and bind the document number for the one
    // placeholder. A join instead of exists would repeat a ledger row for each matching line, so
    // two lines of one item at one place would double its sum.
    return "exists (select 1 from " + checked_identifier(lines) +
           " M where M.dh = ? and M.hid = S.hid and M.ckid = S.ckid and M.hkid = S.hkid)";
}

// A cell and its stock from a row of goods code, goods name, colour, size and stock:
// "“<code><name>”<colour><size>库存<stock>".
QString cell_stock_entry(const QVariantList& row) {
    // The five texts go in with one arg call, so a goods name that itself contains "%3" is not
    // filled in by a later argument.
    return QStringLiteral("“%1%2”%3%4库存%5")
        .arg(tl::db::valueText(row[0]).trimmed(), tl::db::valueText(row[1]).trimmed(),
             tl::db::valueText(row[2]).trimmed(), tl::db::valueText(row[3]).trimmed(),
             documents::quantity_text(row[4]));
}

// Warehouse first, then attribute: the inserts below list ckid, hkid in that order and take these
// two columns by position.
QString side_columns(const DocumentDetails& doc) {
    return "M." + checked_identifier(doc.side.warehouse) + ", M." + checked_identifier(doc.side.attribute);
}

}  // namespace

void post_serials(tl::db::Connection& c, const DocumentDetails& doc, int sign) {
    const QString lines = checked_identifier(doc.lines);
    const QString serials = checked_identifier(doc.serials);
    // Changes no value; the update is there for its row locks on the goods. A second client
    // posting S/N of the same goods waits here until the first transaction ends, so the checks
    // after the insert do not miss its rows.
    c.exec("update zl_hp set bit_xlh = bit_xlh where autoid in (select M.hid from " + serials + " X join " + lines +
               " M on M.autoid = X.mxid where X.dh = ? and X.xlh <> '')",
           {doc.dh});
    // one S/N is one unit: a row's sl says no more than its direction, where it says any
    const QString units =
        doc.signedRows ? QStringLiteral("case when X.sl < 0 then -1 else 1 end * ?") : QStringLiteral("?");
    // Either form of the units holds exactly one placeholder, which keeps the parameters in the
    // order sign, kind, dh. With signed rows and sign -1, an X.sl of -3 is stored as -1 * -1 = 1
    // and an X.sl of 2 as -1; without them the sign alone is stored. Goods not flagged bit_xlh get
    // no row, even when S/N were entered for them.
    c.exec(
        "insert into jxc_kucun_xlh (xlh, hid, ckid, hkid, sl, doc_kind, dh, mxid) "
        "select X.xlh, M.hid, " +
            side_columns(doc) + ", " + units + ", ?, X.dh, X.mxid from " + serials + " X join " + lines +
            " M on M.autoid = X.mxid join zl_hp H on H.autoid = M.hid and H.bit_xlh = 1 where X.dh = ? and "
            "X.xlh <> ''" +
            portion_condition(doc.portion),
        {sign, doc.kind, doc.dh});
}

void post_cells(tl::db::Connection& c, const DocumentDetails& doc, int sign) {
    const QString lines = checked_identifier(doc.lines);
    const QString side = side_columns(doc);
    // Unlike an S/N, a cell keeps its quantity: 5 pieces posted with sign -1 become -5, and a
    // negative detail row turns round. Cells of zero are left out, as are goods not flagged
    // bit_cc.
    c.exec("insert into jxc_kucun_cc (hid, ckid, hkid, colorid, chimaid, sl, doc_kind, dh, mxid) "
           "select M.hid, " +
               side + ", X.colorid, X.chimaid, X.sl * ?, ?, X.dh, X.mxid from " + checked_identifier(doc.cells) +
               " X join " + lines +
               " M on M.autoid = X.mxid join zl_hp H on H.autoid = M.hid and H.bit_cc = 1 where X.dh = ? and "
               "X.sl <> 0" +
               portion_condition(doc.portion),
           {sign, doc.kind, doc.dh});
}

void post_serials_and_cells(tl::db::Connection& c, const DocumentDetails& doc, int sign) {
    post_serials(c, doc, sign);
    post_cells(c, doc, sign);
}

// Expects the document to be posted already, so its own rows are in the sum. An S/N that stood at
// 1 in that warehouse and attribute comes to 0 and passes; one that was not there comes to -1 and
// is refused. Several such numbers of one item name its code once.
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

// Sums an S/N over all warehouses and attributes of the item, so receiving it in one place while
// it stands in another gives 2 and is refused. A move that posts -1 and 1 leaves the total at 1
// and passes.
void refuse_serials_in_stock_twice(tl::db::Connection& c, const QString& kind, const QString& dh) {
    const tl::db::ResultSet twice = c.select(
        QStringLiteral("select distinct H.h_code, D.xlh from jxc_kucun_xlh D join zl_hp H on H.autoid = D.hid "
                       "where D.doc_kind = ? and D.dh = ? and D.sl > 0 and (select sum(S.sl) from jxc_kucun_xlh S "
                       "where S.xlh = D.xlh and S.hid = D.hid) > 1 order by H.h_code, D.xlh"),
        {kind, dh});
    if (twice.rows.isEmpty()) return;
    QString entries;
    for (const QVariantList& row : twice.rows)
        entries += "【" + dh + "->" + row[0].toString() + ":" + row[1].toString() + "】";
    throw tl::db::DbError(QStringLiteral("S/N已在库存中，不能重复入库:") + entries);
}

// Tests the document's net take per cell after posting. The stock shown is what stood before,
// left_over + taken: a cell of 3 from which 5 are taken has left_over -2 and is reported with
// stock 3 and issue 5. Goods with bit_sell other than 0 may go below zero. Rounding to 4 decimals
// keeps a tiny summing remainder from counting as a shortage.
void refuse_cells_below_stock(tl::db::Connection& c, const QString& kind, const QString& dh) {
    const tl::db::ResultSet short_ = c.select(
        QStringLiteral(
            "select Q.h_code, Q.h_name, C.name, Z.name, Q.left_over + Q.taken, Q.taken from (select H.h_code, "
            "H.h_name, T.colorid, T.chimaid, T.taken, (select sum(S.sl) from jxc_kucun_cc S where S.hid = T.hid and "
            "S.ckid = T.ckid and S.hkid = T.hkid and S.colorid = T.colorid and S.chimaid = T.chimaid) left_over "
            "from (select hid, ckid, hkid, colorid, chimaid, -sum(sl) taken from jxc_kucun_cc where doc_kind = ? and "
            "dh = ? group by hid, ckid, hkid, colorid, chimaid having sum(sl) < 0) T join zl_hp H on H.autoid = "
            "T.hid where H.bit_sell = 0) Q join zl_color C on C.autoid = Q.colorid join zl_chima Z on Z.autoid = "
            "Q.chimaid where round(Q.left_over, 4) < 0 order by Q.h_code, C.name, Z.name"),
        {kind, dh});
    if (short_.rows.isEmpty()) return;
    QString entries;
    for (const QVariantList& row : short_.rows)
        entries +=
            cell_stock_entry(row) + QStringLiteral("，出库%1；").arg(documents::quantity_text(row[5]));
    throw tl::db::DbError(QStringLiteral("颜色尺码库存不够，不能审核：") + entries);
}

void refuse_undo_of_what_left(tl::db::Connection& c, const QString& kind, const QString& dh, const QString& refusal) {
    // what the document brought to each place, against what stands there now
    const auto left = [&](const QString& table, const QString& keys) {
        // Each key adds its own " and ", which the "1 = 1" in the query below lets follow
        // directly. The split needs the keys separated by exactly a comma and a space.
        QString same;
        for (const QString& key : keys.split(", ")) same += " and S." + key + " = T." + key;
        // Asks whether the place could lose what the document brought. If it brought 5 and 3 stand
        // there now, 3 - 5 = -2 refuses; with 8 there, 3 remain and the undo may go on, whichever
        // document's pieces were issued. One row found is enough, since the refusal names no item.
        return !c.select("select 1 from (select " + keys + ", sum(sl) brought from " + table +
                             " where doc_kind = ? and dh = ? group by " + keys +
                             " having sum(sl) > 0) T join zl_hp H on H.autoid = T.hid where H.bit_sell = 0 and "
                             "round((select sum(S.sl) from " +
                             table + " S where 1 = 1" + same + ") - T.brought, 4) < 0 limit 1",
                         {kind, dh})
                    .rows.isEmpty();
    };
    if (left(QStringLiteral("jxc_kucun_xlh"), QStringLiteral("xlh, hid, ckid, hkid")) ||
        left(QStringLiteral("jxc_kucun_cc"), QStringLiteral("hid, ckid, hkid, colorid, chimaid")))
        throw tl::db::DbError(refusal);
}

// Leaves the document's own rows out of the sum to see the stock as the undo would leave it. An
// S/N received, issued by this document and received again gives 1 + 1 = 2 without the issue, so
// it is refused. With no other rows the sum is null, which passes.
void refuse_undo_of_serials_back_in_stock(tl::db::Connection& c, const QString& kind, const QString& dh) {
    // what stands of each S/N the document took out once its own rows are gone
    const tl::db::ResultSet twice = c.select(
        QStringLiteral("select distinct H.h_code, D.xlh from jxc_kucun_xlh D join zl_hp H on H.autoid = D.hid "
                       "where D.doc_kind = ? and D.dh = ? and D.sl < 0 and (select sum(S.sl) from jxc_kucun_xlh S "
                       "where S.xlh = D.xlh and S.hid = D.hid and not (S.doc_kind = D.doc_kind and S.dh = D.dh)) "
                       "> 1 order by H.h_code, D.xlh"),
        {kind, dh});
    if (twice.rows.isEmpty()) return;
    QString entries;
    for (const QVariantList& row : twice.rows)
        entries += "【" + dh + "->" + tl::db::valueText(row[0]).trimmed() + ":" + row[1].toString() + "】";
    throw tl::db::DbError(QStringLiteral("S/N已重新入库，不能反审核:") + entries);
}

// Starts from the document's present lines, not from its ledger rows, so it also finds an S/N the
// document no longer brings. If its 1 is gone and another document's -1 remains, the sum is -1.
// Grouping by place keeps stock in one warehouse from hiding a shortage in another.
void refuse_serials_changed_away(tl::db::Connection& c, const QString& lines, const QString& dh) {
    const tl::db::ResultSet gone = c.select(
        "select H.h_code, S.xlh from jxc_kucun_xlh S join zl_hp H on H.autoid = S.hid where " + at_a_line_of(lines) +
            " group by H.h_code, S.xlh, S.hid, S.ckid, S.hkid having sum(S.sl) < 0 order by H.h_code, S.xlh",
        {dh});
    if (gone.rows.isEmpty()) return;
    QString entries;
    for (const QVariantList& row : gone.rows)
        entries += "【" + tl::db::valueText(row[0]).trimmed() + ":" + row[1].toString() + "】";
    throw tl::db::DbError(QStringLiteral("S/N已被其他单据出库，不能修改：") + entries);
}

void refuse_cells_changed_away(tl::db::Connection& c, const QString& lines, const QString& dh) {
    // The grouping includes the ids besides the names, so two colours or sizes with the same name,
    // or two warehouses, are not added together. The fifth column is the sum itself, so the
    // message shows the negative stock.
    const tl::db::ResultSet gone = c.select(
        "select H.h_code, H.h_name, C.name, Z.name, sum(S.sl) from jxc_kucun_cc S join zl_hp H on H.autoid = "
        "S.hid join zl_color C on C.autoid = S.colorid join zl_chima Z on Z.autoid = S.chimaid where H.bit_sell = 0 "
        "and " +
            at_a_line_of(lines) +
            " group by H.h_code, H.h_name, C.name, Z.name, S.hid, S.ckid, S.hkid, S.colorid, S.chimaid having "
            "round(sum(S.sl), 4) < 0 order by H.h_code, C.name, Z.name",
        {dh});
    if (gone.rows.isEmpty()) return;
    QString entries;
    for (const QVariantList& row : gone.rows) entries += cell_stock_entry(row) + QStringLiteral("；");
    throw tl::db::DbError(QStringLiteral("颜色尺码已被其他单据出库，不能修改：") + entries);
}

// Deleting the rows is the whole undo, because the stock is their sum; a second call finds nothing
// and changes nothing.
void undo_cells(tl::db::Connection& c, const QString& kind, const QString& dh) {
    c.exec(QStringLiteral("delete from jxc_kucun_cc where doc_kind = ? and dh = ?"), {kind, dh});
}

// Makes no check of its own: refuse_undo_of_what_left and refuse_serials_undo tests read the rows
// deleted here and would find nothing afterwards.
void undo_serials_and_cells(tl::db::Connection& c, const QString& kind, const QString& dh) {
    c.exec(QStringLiteral("delete from jxc_kucun_xlh where doc_kind = ? and dh = ?"), {kind, dh});
    undo_cells(c, kind, dh);
}

}  // namespace tl::server::stock
