#include "server/stock/batch_cost_change.h"

#include "platform/db/column_types.h"
#include "platform/db/connection.h"
#include "platform/db/decimal_digits.h"
#include "platform/db/error.h"
#include "platform/db/value_text.h"
#include "server/documents/refusals.h"
#include "server/shell/closed_period_guard.h"
#include "server/shell/period_close.h"
#include "server/stock/goods_stock_value.h"
#include "server/table_names.h"

namespace tl::server::stock {

namespace {

// The tables whose lines brought stock in are those the ledger's batches name as their
// lines' (a batch a transfer made names the line that moved it, but came from another). A
// table name from the client is only ever looked up among them, never put into a
// statement.
QString known_table(const tl::db::ProcContext& p, const QString& name) {
    const QVariant table = p.conn.scalar(
        QStringLiteral("select line_table from jxc_kucun where line_table = ? and from_picino is null limit 1"),
        {name});
    if (table.isNull()) p.fail(QStringLiteral("“%1”不是可以调价的明细表。").arg(name));
    return checked_identifier(table.toString());
}

// The batches of line (line_table ?, mxid ?) and every batch a transfer made of a part of
// one of them, however often moved on: they all hold goods at that line's cost.
const QString kLineBatches = QStringLiteral(
    "with recursive T(picino) as (select picino from jxc_kucun where line_table = ? and mxid = ? and from_picino is "
    "null union all select B.picino from jxc_kucun B join T on B.from_picino = T.picino) ");

// The typed price, held on its digits to what a batch's cost column can store (in range, no
// finer than its places, every digit where the column keeps them); anything that is not a
// number gets the window's own words. A cost below zero would value the goods drawn from
// the batch below nothing.
QVariant new_price(const tl::db::ProcContext& p) {
    const QString typed = p.text("h_pici_dj");
    const std::optional<tl::db::DecimalDigits> digits = tl::db::DecimalDigits::read(typed);
    if (typed.isEmpty() || !digits) p.fail(QStringLiteral("新成本进价格式不正确,正确格式为0.00"));
    if (digits->isNegative()) p.fail(QStringLiteral("新成本进价不能小于0。"));
    const tl::db::ColumnType* cost = p.conn.columnType(QStringLiteral("jxc_kucun"), QStringLiteral("h_dj"));
    return cost ? tl::db::fitToColumn(typed, *cost, QStringLiteral("h_pici_dj"), tl::db::ExtraDecimals::Refuse)
                : QVariant(typed);
}

// A batch moved on, or an issue drawn from one, in a closed period keeps its cost: the
// closed period's stock and cost of sales stay as they were closed.
void refuse_closed_batches(const tl::db::ProcContext& p, const QString& table, qint64 mxid) {
    const QString moves =
        "select doc_rq from jxc_kucun where picino in (select picino from T) union all select "
        "doc_rq from jxc_kucun_xh where picino in (select picino from T)";
    if (p.conn
            .scalar(kLineBatches + "select count(*) from (" + moves + ") D where " + closed_at("D.doc_rq"),
                    {table, mxid})
            .toInt() > 0)
        p.fail(documents::kClosedPeriod);
}

// pici_tiaojia_pro(dh, mxid, price, table1): every batch of the line, every batch a
// transfer made of them, and every issue already drawn from any of those take the new unit
// cost, so that what is left in stock, what went out and the history of the stock are all
// valued at it. The goods item's row is locked first, as every posting does: a price
// change and an issue of the same item take turns, and no issue records the old cost of a
// batch after its change.
void pici_tiaojia_pro(tl::db::ProcContext& p) {
    const QString dh = p.text("dh");
    const qint64 mxid = p.integer("mxid");
    const QVariant price = new_price(p);
    const QString table = known_table(p, p.text("table1"));
    const tl::db::ResultSet line = p.conn.select("select dh, hid from " + table + " where autoid = ?", {mxid});
    if (line.rows.isEmpty()) p.fail(QStringLiteral("找不到要调价的明细（%1）。").arg(mxid));
    if (tl::db::valueText(line.rows[0][0]).trimmed() != dh)
        p.fail(QStringLiteral("明细（%1）不属于单据“%2”。").arg(mxid).arg(dh));
    p.conn.exec(QStringLiteral("update zl_hp set kc_sl = kc_sl where autoid = ?"), {line.rows[0][1]});
    refuse_closed_batches(p, table, mxid);
    const QVariantList batches{table, mxid, price};
    if (p.conn.execCount(kLineBatches + "update jxc_kucun set h_dj = ? where picino in (select picino from T)",
                         batches) == 0)
        p.fail(QStringLiteral("单据“%1”未审核，明细没有入库批次。").arg(dh));
    p.conn.exec(kLineBatches + "update jxc_kucun_xh set h_dj = ? where picino in (select picino from T)", batches);
    value_goods_stock(p.conn, {tl::db::valueInt(line.rows[0][1])});
}

}  // namespace

void register_batch_cost_change(tl::db::ProcRegistry& r) {
    // the batch cost change lists batches by their documents' period-close flag
    register_closable_table(QStringLiteral("jxc_kucun"), QStringLiteral("doc_rq"));
    r.add(writing_books({"pici_tiaojia_pro", {{"dh"}, {"mxid"}, {"h_pici_dj"}, {"table1"}}, pici_tiaojia_pro},
                        {{"dh", QStringLiteral("jxc_kucun")}}));
}

}  // namespace tl::server::stock
