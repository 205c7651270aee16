#include "server/stock/batch_cost_change.h"

#include "platform/db/column_types.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/value_text.h"

#include <cmath>

namespace tl::server::stock {

namespace {

// The tables whose lines bring stock in, each with the ledger kind of its batches. A
// table name from the client is only ever looked up here, never put into a statement.
struct IncomingLines {
    QString table;
    QString kind;
};

const QVector<IncomingLines>& incoming_lines() {
    static const QVector<IncomingLines> tables{
        {QStringLiteral("jxc_cg_rk_mx"), QStringLiteral("jxc_cg_rk")},
        {QStringLiteral("jxc_xs_th_mx"), QStringLiteral("jxc_xs_th")},
        {QStringLiteral("jxc_kucun_csh"), QStringLiteral("jxc_kucun_csh")},
    };
    return tables;
}

const IncomingLines& known_table(const tl::db::ProcContext& p, const QString& name) {
    for (const IncomingLines& lines : incoming_lines())
        if (lines.table.compare(name, Qt::CaseInsensitive) == 0) return lines;
    p.fail(QStringLiteral("“%1”不是可以调价的明细表。").arg(name));
}

// The typed price, held to what a batch's cost column can store (finite, in range, rounded
// to its places); anything that is not a number gets the window's own words.
double new_price(const tl::db::ProcContext& p, int i) {
    bool ok = false;
    const double price = p.text(i).toDouble(&ok);
    if (!ok || !std::isfinite(price)) p.fail(QStringLiteral("新成本进价格式不正确,正确格式为0.00"));
    const tl::db::ColumnType* cost = p.conn.columnType(QStringLiteral("jxc_kucun"), QStringLiteral("h_dj"));
    return cost ? tl::db::fitToColumn(price, *cost, QStringLiteral("h_pici_dj")).toDouble() : price;
}

// pici_tiaojia_pro(dh, mxid, price, table1): every batch of the line and every issue
// already drawn from those batches take the new unit cost, so that what is left in stock,
// what went out and the history of the stock are all valued at it. The goods item's row
// is locked first, as every posting does: a price change and an issue of the same item
// take turns, and no issue records the old cost of a batch after its change.
void pici_tiaojia_pro(tl::db::ProcContext& p) {
    const QString dh = p.text(0);
    const qint64 mxid = p.integer(1);
    const double price = new_price(p, 2);
    const IncomingLines& lines = known_table(p, p.text(3));
    const tl::db::ResultSet line =
        p.conn.select("select dh, orderid, hid from " + lines.table + " where autoid = ?", {mxid});
    if (line.rows.isEmpty()) p.fail(QStringLiteral("找不到要调价的明细（%1）。").arg(mxid));
    if (tl::db::valueText(line.rows[0][0]).trimmed() != dh)
        p.fail(QStringLiteral("明细（%1）不属于单据“%2”。").arg(mxid).arg(dh));
    const QVariantList batches{lines.kind, dh, line.rows[0][1]};
    p.conn.exec(QStringLiteral("update zl_hp set kc_sl = kc_sl where autoid = ?"), {line.rows[0][2]});
    if (p.conn.execCount(QStringLiteral("update jxc_kucun set h_dj = ? where doc_kind = ? and dh = ? and orderid = ?"),
                         QVariantList{price} + batches) == 0)
        p.fail(QStringLiteral("单据“%1”未审核，明细没有入库批次。").arg(dh));
    p.conn.exec(QStringLiteral("update jxc_kucun_xh set h_dj = ? where picino in (select picino from jxc_kucun "
                               "where doc_kind = ? and dh = ? and orderid = ?)"),
                QVariantList{price} + batches);
}

}  // namespace

void register_batch_cost_change(tl::db::ProcRegistry& r) {
    r.add({"pici_tiaojia_pro", {{"dh"}, {"mxid"}, {"h_pici_dj"}, {"table1"}}, pici_tiaojia_pro});
}

}  // namespace tl::server::stock
