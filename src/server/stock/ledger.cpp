#include "server/stock/ledger.h"

#include "platform/db/table_copy.h"
#include "platform/db/value_text.h"
#include "server/table_names.h"

#include <QHash>
#include <algorithm>

namespace tl::server::stock {

namespace {

// Quantities are kept to four decimals; less than this is nothing.
constexpr double kNothing = 1e-9;

// What every ledger row records of its document.
const QString kRecord = QStringLiteral("doc_rq, yw_kind, zhaiyao, wid, uid, bmid, sellid, h_memo");
constexpr int kRecordSize = 8;

// What a batch records besides of the line that brought it in, for the batch cost change:
// the line's table and autoid, price, amount, tax rate and price with tax, its document's
// invoice number, partner side and partner, and its period-close flag.
const QString kBatchRecord =
    QStringLiteral("line_table, mxid, line_dj, line_je, t_lv, t_dj, fp_no, k_side, kid, bit_jz");

// The document's lines (M), joined to their header (ZH), and the values of kRecord and
// kBatchRecord over them, with what each binds (before any parameter of the statement's
// condition).
struct Source {
    QString from;
    QString record;
    QVariantList params;
    QString batchRecord;
    QVariantList batchParams;
};

// The header's column, or null for a kind whose header has none.
QString header_column(tl::db::Connection& c, const DocumentLines& d, const QString& name) {
    return c.columnType(d.header, name) ? "ZH." + name : QStringLiteral("null");
}

Source source_of(tl::db::Connection& c, const DocumentLines& d) {
    const QString lines = checked_identifier(d.table) + QStringLiteral(" M");
    if (d.header.isEmpty())
        return {lines, QStringLiteral("M.rq, ?, null, M.wid, M.uid, 0, M.sellid, null"), {d.caption},
                QStringLiteral("?, M.autoid, M.h_dj, M.h_je, 0, 0, null, null, null, M.bit_jz"), {d.table}};
    return {lines + " join " + checked_identifier(d.header) + " ZH on ZH.dh = M.dh",
            QStringLiteral("ZH.rq, ZH.yw_kind, ZH.zhaiyao, ZH.wid, ZH.uid, M.bmid, M.sellid, M.h_memo"),
            {},
            "?, M.autoid, M.h_dj, M.h_je, M.T_lv, M.t_dj, " + header_column(c, d, QStringLiteral("fp_no")) + ", ?, " +
                header_column(c, d, QStringLiteral("kid")) + ", ZH.bit_jz",
            {d.table, d.partnerSide.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(d.partnerSide)}};
}

// The booked lines of document ? among the lines M, and a line's booked quantity.
QString booked(const DocumentLines& d) { return "M.dh = ?" + portion_condition(d.portion); }

QString quantity(const DocumentLines& d) {
    return d.portion == LinePortion::Losses ? QStringLiteral("-M.h_sl") : QStringLiteral("M.h_sl");
}

QString column(const QString& name) { return "M." + checked_identifier(name); }

// Moves the goods rows' kc_sl by the booked lines' quantities (`sign` 1 in, -1 out). The
// rows' locks make clients posting one item take turns; on PostgreSQL they are taken in
// the order of the goods first, so that clients posting several items wait for each
// other rather than deadlock.
void move_goods_stock(tl::db::Connection& c, const DocumentLines& d, int sign) {
    const QString lines = " from " + checked_identifier(d.table) + " M where " + booked(d);
    if (c.engine() == tl::db::Engine::Postgres)
        c.select("select autoid from zl_hp where autoid in (select M.hid" + lines + ") order by autoid for update",
                 {d.dh});
    c.exec("update zl_hp set kc_sl = round(kc_sl + G.sl, 4) from (select M.hid, sum(" + quantity(d) + ") * ? sl" +
               lines + " group by M.hid) G where zl_hp.autoid = G.hid",
           {sign, d.dh});
}

double newest_unit_cost(tl::db::Connection& c, const QVariantList& stockAt) {
    return tl::db::valueDouble(c.scalar(QStringLiteral("select h_dj from jxc_kucun where hid = ? and ckid = ? and "
                                                       "hkid = ? order by autoid desc limit 1"),
                                        stockAt));
}

// The part of a line's quantity that no batch held: refused with the goods' name unless
// its stock is not accounted, else issued without a batch at its newest batch's cost.
Consumption beyond_batches(tl::db::Connection& c, qint64 orderid, const QVariantList& stockAt, double left) {
    const tl::db::ResultSet item =
        c.select(QStringLiteral("select bit_sell, h_code, h_name from zl_hp where autoid = ?"), {stockAt[0]});
    if (item.rows.isEmpty())
        throw tl::db::DbError(QStringLiteral("找不到货品（编号“%1”）").arg(stockAt[0].toLongLong()));
    const QVariantList& goods = item.rows[0];
    if (tl::db::valueInt(goods[0]) != 1)
        throw tl::db::DbError(goods[1].toString() + goods[2].toString() + QStringLiteral("库存不够。"));
    return {orderid, QVariant(QMetaType(QMetaType::QString)), left, newest_unit_cost(c, stockAt)};
}

// Writes the consumptions, each with where it was and what it records of its document, in
// bulk (COPY on PostgreSQL): a long issue costs one statement.
void record_consumptions(tl::db::Connection& c, const DocumentLines& doc, const QVector<Consumption>& taken,
                         const QVector<QVariantList>& records) {
    static const QStringList columns =
        QStringList{"hid", "ckid", "hkid"} + kRecord.split(QStringLiteral(", ")) +
        QStringList{"h_pihao", "h_yxrq", "picino", "sl", "h_dj", "doc_kind", "dh", "orderid"};
    if (taken.isEmpty()) return;
    QByteArray rows;
    for (qsizetype k = 0; k < taken.size(); ++k) {
        const Consumption& t = taken[k];
        tl::db::append_copy_row(
            rows, records[k] + QVariantList{t.picino, t.quantity, t.unitCost, doc.kind, doc.dh, t.orderid});
    }
    tl::db::RowLoader loader(c, QStringLiteral("jxc_kucun_xh"), columns);
    loader.add(rows.constData(), rows.size());
    loader.finish();
}

}  // namespace

void receive(tl::db::Connection& c, const DocumentLines& doc) {
    move_goods_stock(c, doc, 1);
    const QString lines = checked_identifier(doc.table);
    c.exec("update " + lines + " set picino = dh || '-' || cast(orderid as varchar(20)) where autoid in " +
               "(select M.autoid from " + lines + " M where " + booked(doc) + ")",
           {doc.dh});
    const Source s = source_of(c, doc);
    c.exec(
        "insert into jxc_kucun (picino, hid, ckid, hkid, h_sl, h_dj, h_pihao, h_scrq, h_yxrq, doc_kind, dh, "
        "orderid, " +
            kRecord + ", " + kBatchRecord + ") select M.picino, M.hid, " + column(doc.side.warehouse) + ", " +
            column(doc.side.attribute) + ", " + quantity(doc) +
            ", case when M.h_sl <> 0 then M.h_je * 1.0 / M.h_sl else 0 end, M.h_pihao, M.h_scrq, M.h_yxrq, ?, "
            "M.dh, M.orderid, " +
            s.record + ", " + s.batchRecord + " from " + s.from + " where " + booked(doc),
        QVariantList{doc.kind} + s.params + s.batchParams + QVariantList{doc.dh});
}

void receive_line(tl::db::Connection& c, const DocumentLines& doc, qint64 orderid, const QVector<CostPart>& parts) {
    if (parts.isEmpty()) return;
    const QString lines = checked_identifier(doc.table);
    const QVariantList line{doc.dh, orderid};
    double received = 0;
    for (const CostPart& p : parts) received += p.quantity;
    c.exec("update zl_hp set kc_sl = round(kc_sl + ?, 4) where autoid = (select hid from " + lines +
               " where dh = ? and orderid = ?)",
           QVariantList{received} + line);
    const QString picino = doc.dh + '-' + QString::number(orderid);
    c.exec("update " + lines + " set picino = ? where dh = ? and orderid = ?", QVariantList{picino} + line);
    const Source s = source_of(c, doc);
    const QString insert =
        "insert into jxc_kucun (picino, hid, ckid, hkid, h_sl, h_dj, h_pihao, h_scrq, h_yxrq, doc_kind, dh, orderid, " +
        kRecord + ", " + kBatchRecord + ", from_picino) select ?, M.hid, " + column(doc.side.warehouse) + ", " +
        column(doc.side.attribute) +
        ", ?, ?, case when B.picino is null then M.h_pihao else B.h_pihao end, case when B.picino is null then "
        "M.h_scrq else B.h_scrq end, case when B.picino is null then M.h_yxrq else B.h_yxrq end, ?, M.dh, "
        "M.orderid, " +
        s.record + ", " + s.batchRecord + ", B.picino from " + s.from +
        " left join jxc_kucun B on B.picino = ? where M.dh = ? and M.orderid = ?";
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString batch = i == 0 ? picino : picino + '-' + QString::number(i + 1);
        c.exec(insert, QVariantList{batch, parts[i].quantity, parts[i].unitCost, doc.kind} + s.params +
                           s.batchParams + QVariantList{parts[i].batch} + line);
    }
}

void refuse_drawn_batches(tl::db::Connection& c, const QString& docKind, const QString& dh,
                          const QString& consumedRefusal) {
    if (c.scalar(QStringLiteral("select count(*) from jxc_kucun where doc_kind = ? and dh = ? and h_sl_c <> 0"),
                 {docKind, dh})
            .toInt() > 0)
        throw tl::db::DbError(consumedRefusal);
}

void undo_receive(tl::db::Connection& c, const DocumentLines& doc, const QString& consumedRefusal) {
    const QVariantList batches{doc.kind, doc.dh};
    c.exec(QStringLiteral("update zl_hp set kc_sl = round(kc_sl - B.sl, 4) from (select hid, sum(h_sl) sl from "
                          "jxc_kucun where doc_kind = ? and dh = ? group by hid) B where zl_hp.autoid = B.hid"),
           batches);
    refuse_drawn_batches(c, doc.kind, doc.dh, consumedRefusal);
    c.exec(QStringLiteral("delete from jxc_kucun where doc_kind = ? and dh = ?"), batches);
    c.exec("update " + checked_identifier(doc.table) + " set picino = null where dh = ?", {doc.dh});
}

// The goods rows first (the lock that makes issuers of one item take turns), then every
// booked line with the batches it may draw on in one read; the consumptions are worked out
// here, recorded many to a statement, and the batches raised by them in one statement.
QVector<Consumption> issue(tl::db::Connection& c, const DocumentLines& doc) {
    move_goods_stock(c, doc, -1);
    const Source s = source_of(c, doc);
    const tl::db::ResultSet rows = c.select(
        "select M.orderid, M.hid, " + column(doc.side.warehouse) + ", " + column(doc.side.attribute) + ", " +
            quantity(doc) + ", B.picino, B.h_sl - B.h_sl_c, B.h_dj, " + s.record + ", M.h_pihao, M.h_yxrq from " +
            s.from + " left join jxc_kucun B on B.hid = M.hid and B.ckid = " + column(doc.side.warehouse) +
            " and B.hkid = " + column(doc.side.attribute) +
            " and B.h_sl > B.h_sl_c and (coalesce(trim(M.h_pihao), '') = '' or B.h_pihao = trim(M.h_pihao)) where " +
            booked(doc) + " order by M.hid, M.orderid, B.autoid",
        s.params + QVariantList{doc.dh});
    QVector<Consumption> taken;
    QVector<QVariantList> records;
    QHash<QString, double> drawn;  // what earlier lines of the document took from each batch
    for (qsizetype i = 0; i < rows.rows.size();) {
        const QVariantList& line = rows.rows[i];
        const qint64 orderid = tl::db::valueInt(line[0]);
        const QVariantList stockAt{line[1], line[2], line[3]};
        const QVariantList record = line.mid(8, kRecordSize + 2);
        double left = tl::db::valueDouble(line[4]);
        for (; i < rows.rows.size() && tl::db::valueInt(rows.rows[i][0]) == orderid; ++i) {
            const QVariantList& batch = rows.rows[i];
            if (batch[5].isNull() || left <= kNothing) continue;
            const QString picino = batch[5].toString();
            const double take = std::min(left, tl::db::valueDouble(batch[6]) - drawn.value(picino));
            if (take <= kNothing) continue;
            drawn[picino] += take;
            taken.append({orderid, picino, take, tl::db::valueDouble(batch[7])});
            records.append(stockAt + record);
            left -= take;
        }
        if (left <= kNothing) continue;
        taken.append(beyond_batches(c, orderid, stockAt, left));
        records.append(stockAt + record);
    }
    record_consumptions(c, doc, taken, records);
    c.exec(QStringLiteral("update jxc_kucun set h_sl_c = round(h_sl_c + X.sl, 4) from (select picino, sum(sl) sl "
                          "from jxc_kucun_xh where doc_kind = ? and dh = ? and picino is not null group by picino) X "
                          "where jxc_kucun.picino = X.picino"),
           {doc.kind, doc.dh});
    return taken;
}

void transfer(tl::db::Connection& c, const DocumentLines& doc, const StockSide& into) {
    const QVector<Consumption> taken = issue(c, doc);
    DocumentLines in = doc;
    in.side = into;
    for (qsizetype i = 0; i < taken.size();) {
        const qint64 orderid = taken[i].orderid;
        QVector<CostPart> parts;
        for (; i < taken.size() && taken[i].orderid == orderid; ++i)
            parts.append({taken[i].quantity, taken[i].unitCost, taken[i].picino});
        receive_line(c, in, orderid, parts);
    }
}

void undo_issue(tl::db::Connection& c, const QString& kind, const QString& dh) {
    const QVariantList doc{kind, dh};
    c.exec(QStringLiteral("update zl_hp set kc_sl = round(kc_sl + X.sl, 4) from (select hid, sum(sl) sl from "
                          "jxc_kucun_xh where doc_kind = ? and dh = ? group by hid) X where zl_hp.autoid = X.hid"),
           doc);
    c.exec(QStringLiteral("update jxc_kucun set h_sl_c = round(h_sl_c - X.sl, 4) from (select picino, sum(sl) sl "
                          "from jxc_kucun_xh where doc_kind = ? and dh = ? and picino is not null group by picino) X "
                          "where jxc_kucun.picino = X.picino"),
           doc);
    c.exec(QStringLiteral("delete from jxc_kucun_xh where doc_kind = ? and dh = ?"), doc);
}

}  // namespace tl::server::stock
