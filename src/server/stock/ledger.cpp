#include "server/stock/ledger.h"

#include "platform/db/table_copy.h"
#include "platform/db/value_text.h"
#include "server/stock/goods_stock_value.h"
#include "server/stock/short_keys.h"
#include "server/table_names.h"

#include <QHash>
#include <algorithm>

namespace tl::server::stock {

namespace {

// Quantities are kept to four decimals; less than this is nothing.
constexpr double kNothing = 1e-9;

// What every ledger row records of its document.
const QString kRecord = QStringLiteral("doc_rq, yw_kind, zhaiyao, wid, uid, bmid, sellid, h_memo");

// What a batch records besides of the line that brought it in, for the batch cost change:
// the line's table and autoid, price, amount, tax rate and price with tax, its document's
// invoice number, partner side and partner, and its period-close flag.
const QString kBatchRecord =
    QStringLiteral("line_table, mxid, line_dj, line_je, t_lv, t_dj, fp_no, k_side, kid, bit_jz");

// The document's lines (M), joined to their header (ZH), and the values of kRecord and
// kBatchRecord over them, with what each binds (before any parameter of the statement's
// condition). `recordRead` is `record` as the client reads it to write it back: its dates as
// the engine's text, which goes back as it came without a date-time made of it on the way.
struct Source {
    QString from;
    QString record;
    QString recordRead;
    QVariantList params;
    QString batchRecord;
    QVariantList batchParams;
};

QString as_text(const QString& date) { return "cast(" + date + " as varchar(30))"; }

// The header's column, or null for a kind whose header has none.
QString header_column(tl::db::Connection& c, const DocumentLines& d, const QString& name) {
    return c.columnType(d.header, name) ? "ZH." + name : QStringLiteral("null");
}

Source source_of(tl::db::Connection& c, const DocumentLines& d) {
    const QString lines = checked_identifier(d.table) + QStringLiteral(" M");
    if (d.header.isEmpty()) {
        const QString rest = QStringLiteral(", ?, null, M.wid, M.uid, 0, M.sellid, null");
        return {lines,
                "M.rq" + rest,
                as_text(QStringLiteral("M.rq")) + rest,
                {d.caption},
                QStringLiteral("?, M.autoid, M.h_dj, M.h_je, 0, 0, null, null, null, M.bit_jz"),
                {d.table}};
    }
    const QString rest = QStringLiteral(", ZH.yw_kind, ZH.zhaiyao, ZH.wid, ZH.uid, M.bmid, M.sellid, M.h_memo");
    return {lines + " join " + checked_identifier(d.header) + " ZH on ZH.dh = M.dh",
            "ZH.rq" + rest,
            as_text(QStringLiteral("ZH.rq")) + rest,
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

// Values the goods of the document's booked lines once their stock has moved.
void value_document_goods(tl::db::Connection& c, const DocumentLines& d) {
    value_goods_stock(c, "select M.hid from " + checked_identifier(d.table) + " M where " + booked(d), {d.dh});
}

// The goods that the ledger rows of `table` (jxc_kucun, jxc_kucun_xh) of a document name,
// read before the rows are taken away.
QVector<qint64> ledger_goods(tl::db::Connection& c, const QString& table, const QString& kind, const QString& dh) {
    QVector<qint64> hids;
    for (const QVariantList& row :
         c.select("select distinct hid from " + table + " where doc_kind = ? and dh = ?", {kind, dh}).rows)
        hids << tl::db::valueInt(row[0]);
    return hids;
}

// The rows of the booked lines' goods, locked: clients posting one item take turns; on
// PostgreSQL the locks are taken in the order of the goods first, so that clients posting
// several items wait for each other rather than deadlock.
void lock_document_goods(tl::db::Connection& c, const DocumentLines& d) {
    if (c.engine() == tl::db::Engine::Postgres)
        c.select("select autoid from zl_hp where autoid in (select M.hid from " + checked_identifier(d.table) +
                     " M where " + booked(d) + ") order by autoid for update",
                 {d.dh});
}

// Each item's quantity of the booked lines, rows (hid, sl), with the document's number.
QString goods_moves(const DocumentLines& d) {
    return "select M.hid, sum(" + quantity(d) + ") * ? sl from " + checked_identifier(d.table) + " M where " +
           booked(d) + " group by M.hid";
}

// Moves the goods rows' kc_sl by the booked lines' quantities (`sign` 1 in, -1 out).
void move_goods_stock(tl::db::Connection& c, const DocumentLines& d, int sign) {
    lock_document_goods(c, d);
    c.exec("update zl_hp set kc_sl = round(kc_sl + G.sl, 4) from (" + goods_moves(d) + ") G where zl_hp.autoid = G.hid",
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

// A document's consumptions in the form they are loaded in bulk (COPY on PostgreSQL), so
// that a long issue costs one statement: each row the consumption's own values (batch,
// quantity, unit cost), then its line's (where the goods were, what the ledger records of the
// document, the document and line), which are written once a line.
class ConsumptionRows {
public:
    explicit ConsumptionRows(const DocumentLines& doc) : doc_(doc) {}

    // The consumptions added next are line `orderid`'s, which holds `lineValues`.
    void startLine(qint64 orderid, const QVariantList& lineValues) {
        line_ = "\t";
        tl::db::append_copy_row(line_, lineValues, {doc_.kind, doc_.dh, orderid});
    }
    void add(const Consumption& t) {
        tl::db::append_copy_row(rows_, {t.picino, t.quantity, t.unitCost});
        rows_.chop(1);  // the line's values end the row
        rows_ += line_;
    }
    void load(tl::db::Connection& c) const {
        static const QStringList columns = QStringList{"picino", "sl", "h_dj", "hid", "ckid", "hkid"} +
                                           kRecord.split(QStringLiteral(", ")) +
                                           QStringList{"h_pihao", "h_yxrq", "doc_kind", "dh", "orderid"};
        if (rows_.isEmpty()) return;
        tl::db::RowLoader loader(c, QStringLiteral("jxc_kucun_xh"), columns);
        loader.add(rows_.constData(), rows_.size());
        loader.finish();
    }

private:
    const DocumentLines& doc_;
    QByteArray line_;
    QByteArray rows_;
};

}  // namespace

namespace {

// A batch per booked line, its number written on the line; the goods' stock moved by the caller.
void make_batches(tl::db::Connection& c, const DocumentLines& doc) {
    const QString lines = checked_identifier(doc.table);
    c.exec("update " + lines + " as M set picino = M.dh || '-' || cast(M.orderid as varchar(20)) where " + booked(doc),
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

}  // namespace

// The goods rows are locked first, as move_goods_stock locks them, and written once.
void receive(tl::db::Connection& c, const DocumentLines& doc) {
    lock_document_goods(c, doc);
    make_batches(c, doc);
    move_and_value_goods_stock(c, goods_moves(doc), {1, doc.dh});
}

namespace {

// receive_line but for the goods' value, which the caller sets once it has booked its lines.
void book_line(tl::db::Connection& c, const DocumentLines& doc, qint64 orderid, const QVector<CostPart>& parts) {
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
        c.exec(insert, QVariantList{batch, parts[i].quantity, parts[i].unitCost, doc.kind} + s.params + s.batchParams +
                           QVariantList{parts[i].batch} + line);
    }
}

}  // namespace

void receive_line(tl::db::Connection& c, const DocumentLines& doc, qint64 orderid, const QVector<CostPart>& parts) {
    if (parts.isEmpty()) return;
    book_line(c, doc, orderid, parts);
    value_goods_stock(c, "select hid from " + checked_identifier(doc.table) + " where dh = ? and orderid = ?",
                      {doc.dh, orderid});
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
    const QVector<qint64> goods = ledger_goods(c, QStringLiteral("jxc_kucun"), doc.kind, doc.dh);
    c.exec(QStringLiteral("delete from jxc_kucun where doc_kind = ? and dh = ?"), batches);
    c.exec("update " + checked_identifier(doc.table) + " set picino = null where dh = ?", {doc.dh});
    value_goods_stock(c, goods);
}

namespace {

// Per row of the draw's read: the line, its quantity, the batch, what it holds, whether the
// line may draw on it and what the key issued beyond its batches; then what the line's
// consumptions record (ConsumptionRows), where the goods are first.
enum DrawColumn { Orderid, Quantity, Batch, Held, UnitCost, Drawable, Beyond, Recorded };

// Every booked line with the open batches of its key, in the order the draw takes them (its
// dates as text: they are only written back). A line that names a batch number draws only on
// batches of it; the key's stock counts them all.
tl::db::ResultSet draw_rows(tl::db::Connection& c, const DocumentLines& doc, const Source& s) {
    const QString warehouse = column(doc.side.warehouse), attribute = column(doc.side.attribute);
    const QString beyond = doc.refusesShortKeys
                               ? "(select sum(X.sl) from jxc_kucun_xh X where X.hid = M.hid and X.ckid = " + warehouse +
                                     " and X.hkid = " + attribute + " and X.picino is null)"
                               : QStringLiteral("null");
    return c.select("select M.orderid, " + quantity(doc) +
                        ", B.picino, B.h_sl - B.h_sl_c, B.h_dj, case when coalesce(trim(M.h_pihao), '') = '' or "
                        "B.h_pihao = trim(M.h_pihao) then 1 else 0 end, " +
                        beyond + ", M.hid, " + warehouse + ", " + attribute + ", " + s.recordRead + ", M.h_pihao, " +
                        as_text(QStringLiteral("M.h_yxrq")) + " from " + s.from +
                        " left join jxc_kucun B on B.hid = M.hid and B.ckid = " + warehouse +
                        " and B.hkid = " + attribute + " and B.h_sl <> B.h_sl_c where " + booked(doc) +
                        " order by M.hid, M.orderid, B.autoid",
                    s.params + QVariantList{doc.dh});
}

// What the draw's rows ask of each key and what it holds.
void refuse_short_keys_of(tl::db::Connection& c, const DocumentLines& doc, const tl::db::ResultSet& rows) {
    KeyDemand demand;
    for (qsizetype i = 0; i < rows.rows.size();) {
        const QVariantList& line = rows.rows[i];
        const qint64 orderid = tl::db::valueInt(line[Orderid]);
        const bool firstOfKey = demand.addLine(tl::db::valueInt(line[Recorded]), tl::db::valueInt(line[Recorded + 1]),
                                               tl::db::valueInt(line[Recorded + 2]),
                                               tl::db::valueDouble(line[Quantity]), tl::db::valueDouble(line[Beyond]));
        for (; i < rows.rows.size() && tl::db::valueInt(rows.rows[i][Orderid]) == orderid; ++i)
            if (firstOfKey && !rows.rows[i][Batch].isNull()) demand.addBatch(tl::db::valueDouble(rows.rows[i][Held]));
    }
    demand.refuseShortKeys(c, doc);
}

// The consumptions are worked out here from one read, recorded many to a statement, and the
// batches raised by them in one statement. The caller has locked the goods' rows, which make
// issuers of one item take turns: the stock read here is the stock the draw leaves, so that
// the check of what the lines ask of each key holds until the transaction ends.
QVector<Consumption> draw_batches(tl::db::Connection& c, const DocumentLines& doc) {
    const Source s = source_of(c, doc);
    const tl::db::ResultSet rows = draw_rows(c, doc, s);
    if (doc.refusesShortKeys) refuse_short_keys_of(c, doc, rows);
    QVector<Consumption> taken;
    ConsumptionRows recorded(doc);
    QHash<QString, double> drawn;  // what earlier lines of the document took from each batch
    for (qsizetype i = 0; i < rows.rows.size();) {
        const QVariantList& line = rows.rows[i];
        const qint64 orderid = tl::db::valueInt(line[Orderid]);
        recorded.startLine(orderid, line.mid(Recorded));
        double left = tl::db::valueDouble(line[Quantity]);
        for (; i < rows.rows.size() && tl::db::valueInt(rows.rows[i][Orderid]) == orderid; ++i) {
            const QVariantList& batch = rows.rows[i];
            if (batch[Batch].isNull() || tl::db::valueInt(batch[Drawable]) == 0 || left <= kNothing) continue;
            const QString picino = batch[Batch].toString();
            double& before = drawn[picino];
            const double take = std::min(left, tl::db::valueDouble(batch[Held]) - before);
            if (take <= kNothing) continue;
            before += take;
            taken.append({orderid, picino, take, tl::db::valueDouble(batch[UnitCost])});
            recorded.add(taken.last());
            left -= take;
        }
        if (left <= kNothing) continue;
        taken.append(beyond_batches(c, orderid, line.mid(Recorded, 3), left));
        recorded.add(taken.last());
    }
    recorded.load(c);
    c.exec(QStringLiteral("update jxc_kucun set h_sl_c = round(h_sl_c + X.sl, 4) from (select picino, sum(sl) sl "
                          "from jxc_kucun_xh where doc_kind = ? and dh = ? and picino is not null group by picino) X "
                          "where jxc_kucun.picino = X.picino"),
           {doc.kind, doc.dh});
    return taken;
}

}  // namespace

void refuse_short_keys(tl::db::Connection& c, const DocumentLines& doc) {
    DocumentLines checked = doc;
    checked.refusesShortKeys = true;
    refuse_short_keys_of(c, checked, draw_rows(c, checked, source_of(c, checked)));
}

QVector<Consumption> issue(tl::db::Connection& c, const DocumentLines& doc) {
    lock_document_goods(c, doc);
    const QVector<Consumption> taken = draw_batches(c, doc);
    move_and_value_goods_stock(c, goods_moves(doc), {-1, doc.dh});
    return taken;
}

// The goods rows are locked, then moved and valued once for every line the count finds
// different (its lines' quantities are signed); the losses are drawn before the gains make
// batches, so that no loss draws on a gain of the same count, which its reverse approval
// could then not take back.
void book_difference(tl::db::Connection& c, const DocumentLines& doc) {
    DocumentLines part = doc;
    part.portion = LinePortion::Differences;
    lock_document_goods(c, part);
    part.portion = LinePortion::Losses;
    draw_batches(c, part);
    part.portion = LinePortion::Gains;
    make_batches(c, part);
    part.portion = LinePortion::Differences;
    move_and_value_goods_stock(c, goods_moves(part), {1, part.dh});
}

void transfer(tl::db::Connection& c, const DocumentLines& doc, const StockSide& into) {
    move_goods_stock(c, doc, -1);
    const QVector<Consumption> taken = draw_batches(c, doc);
    DocumentLines in = doc;
    in.side = into;
    for (qsizetype i = 0; i < taken.size();) {
        const qint64 orderid = taken[i].orderid;
        QVector<CostPart> parts;
        for (; i < taken.size() && taken[i].orderid == orderid; ++i)
            parts.append({taken[i].quantity, taken[i].unitCost, taken[i].picino});
        book_line(c, in, orderid, parts);
    }
    value_document_goods(c, doc);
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
    const QVector<qint64> goods = ledger_goods(c, QStringLiteral("jxc_kucun_xh"), kind, dh);
    c.exec(QStringLiteral("delete from jxc_kucun_xh where doc_kind = ? and dh = ?"), doc);
    value_goods_stock(c, goods);
}

}  // namespace tl::server::stock
