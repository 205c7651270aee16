#include "server/stock/ledger.h"

#include "platform/db/value_text.h"
#include "server/table_names.h"

#include <algorithm>

namespace tl::server::stock {

namespace {

// Quantities are kept to four decimals; less than this is nothing.
constexpr double kNothing = 1e-9;

struct Batch {
    QString picino;
    double left;
    double unitCost;
};

QVector<Batch> open_batches(tl::db::Connection& c, const IssueRequest& r) {
    QString sql = QStringLiteral("select picino, h_sl - h_sl_c, h_dj from jxc_kucun "
                                 "where hid = ? and ckid = ? and hkid = ? and h_sl > h_sl_c");
    QVariantList params{r.hid, r.ckid, r.hkid};
    if (!r.pihao.isEmpty()) {
        sql += QStringLiteral(" and h_pihao = ?");
        params << r.pihao;
    }
    QVector<Batch> batches;
    for (const QVariantList& row : c.select(sql + QStringLiteral(" order by autoid"), params).rows)
        batches.append({row[0].toString(), tl::db::valueDouble(row[1]), tl::db::valueDouble(row[2])});
    return batches;
}

double newest_unit_cost(tl::db::Connection& c, const IssueRequest& r) {
    return tl::db::valueDouble(c.scalar(QStringLiteral("select h_dj from jxc_kucun where hid = ? and ckid = ? and "
                                                       "hkid = ? order by autoid desc limit 1"),
                                        {r.hid, r.ckid, r.hkid}));
}

void record(tl::db::Connection& c, const IssueRequest& r, const QVariant& picino, double quantity, double unitCost) {
    c.exec(QStringLiteral("insert into jxc_kucun_xh (picino, hid, ckid, hkid, sl, h_dj, doc_kind, dh, orderid) "
                          "values (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
           {picino, r.hid, r.ckid, r.hkid, quantity, unitCost, r.kind, r.dh, r.orderid});
}

}  // namespace

void receive(tl::db::Connection& c, const DocumentLines& doc) {
    const QString lines = checked_identifier(doc.table);
    c.exec("update zl_hp set kc_sl = round(kc_sl + M.sl, 4) from (select hid, sum(h_sl) sl from " + lines +
               " where dh = ? group by hid) M where zl_hp.autoid = M.hid",
           {doc.dh});
    c.exec("update " + lines + " set picino = dh || '-' || cast(orderid as varchar(20)) where dh = ?", {doc.dh});
    c.exec("insert into jxc_kucun (picino, hid, ckid, hkid, sellid, h_sl, h_dj, h_pihao, h_scrq, h_yxrq, doc_kind, "
           "dh, orderid) select picino, hid, ckid, hkid, sellid, h_sl, "
           "case when h_sl <> 0 then h_je * 1.0 / h_sl else 0 end, h_pihao, h_scrq, h_yxrq, ?, dh, orderid from " +
               lines + " where dh = ?",
           {doc.kind, doc.dh});
}

void receive_line(tl::db::Connection& c, const DocumentLines& doc, qint64 orderid, const QVector<CostPart>& parts) {
    if (parts.isEmpty()) return;
    const QString lines = checked_identifier(doc.table);
    const QVariantList line{doc.dh, orderid};
    c.exec("update zl_hp set kc_sl = round(kc_sl + M.h_sl, 4) from (select hid, h_sl from " + lines +
               " where dh = ? and orderid = ?) M where zl_hp.autoid = M.hid",
           line);
    const QString picino = doc.dh + '-' + QString::number(orderid);
    c.exec("update " + lines + " set picino = ? where dh = ? and orderid = ?", QVariantList{picino} + line);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString batch = i == 0 ? picino : picino + '-' + QString::number(i + 1);
        c.exec("insert into jxc_kucun (picino, hid, ckid, hkid, sellid, h_sl, h_dj, h_pihao, h_scrq, h_yxrq, "
               "doc_kind, dh, orderid) select ?, hid, ckid, hkid, sellid, ?, ?, h_pihao, h_scrq, h_yxrq, ?, dh, "
               "orderid from " +
                   lines + " where dh = ? and orderid = ?",
               QVariantList{batch, parts[i].quantity, parts[i].unitCost, doc.kind} + line);
    }
}

void undo_receive(tl::db::Connection& c, const DocumentLines& doc, const QString& consumedRefusal) {
    const QVariantList batches{doc.kind, doc.dh};
    c.exec(QStringLiteral("update zl_hp set kc_sl = round(kc_sl - B.sl, 4) from (select hid, sum(h_sl) sl from "
                          "jxc_kucun where doc_kind = ? and dh = ? group by hid) B where zl_hp.autoid = B.hid"),
           batches);
    if (c.scalar(QStringLiteral("select count(*) from jxc_kucun where doc_kind = ? and dh = ? and h_sl_c <> 0"),
                 batches)
            .toInt() > 0)
        throw tl::db::DbError(consumedRefusal);
    c.exec(QStringLiteral("delete from jxc_kucun where doc_kind = ? and dh = ?"), batches);
    c.exec("update " + checked_identifier(doc.table) + " set picino = null where dh = ?", {doc.dh});
}

double issue(tl::db::Connection& c, const IssueRequest& r) {
    const tl::db::ResultSet item = c.select(
        QStringLiteral("update zl_hp set kc_sl = round(kc_sl - ?, 4) where autoid = ? returning bit_sell, h_code, h_name"),
        {r.quantity, r.hid});
    if (item.rows.isEmpty()) throw tl::db::DbError(QStringLiteral("找不到货品（编号“%1”）").arg(r.hid));
    double left = r.quantity;
    double cost = 0;
    for (const Batch& b : open_batches(c, r)) {
        if (left <= kNothing) break;
        const double take = std::min(left, b.left);
        c.exec(QStringLiteral("update jxc_kucun set h_sl_c = round(h_sl_c + ?, 4) where picino = ?"), {take, b.picino});
        record(c, r, b.picino, take, b.unitCost);
        cost += take * b.unitCost;
        left -= take;
    }
    if (left <= kNothing) return cost;
    const QVariantList& goods = item.rows[0];
    if (tl::db::valueInt(goods[0]) != 1)
        throw tl::db::DbError(goods[1].toString() + goods[2].toString() + QStringLiteral("库存不够。"));
    const double unitCost = newest_unit_cost(c, r);
    record(c, r, QVariant(QMetaType(QMetaType::QString)), left, unitCost);
    return cost + left * unitCost;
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
