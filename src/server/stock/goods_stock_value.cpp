#include "server/stock/goods_stock_value.h"

#include "platform/db/postgres_array.h"

namespace tl::server::stock {

namespace {

// The value of the stock of the item whose id `hid` gives: what its open batches hold at
// their unit costs, less what went out beyond them.
QString stock_value(const QString& hid) {
    return "round(coalesce((select sum((B.h_sl - B.h_sl_c) * B.h_dj) from jxc_kucun B where B.hid = " + hid +
           " and B.h_sl <> B.h_sl_c), 0) - coalesce((select sum(X.sl * X.h_dj) from jxc_kucun_xh X where X.hid = " +
           hid + " and X.picino is null), 0), 4)";
}

// The cost of one on hand of `quantity` valued at `value`.
QString unit_cost(const QString& value, const QString& quantity) {
    return "case when " + quantity + " <> 0 then round(" + value + " / " + quantity + ", 4) else 0 end";
}

// The update of zl_hp setting `sets` from V, each goods row's values; V is worked out once,
// before: as a subquery the engines copy its value into each term that names V.je, and
// sum an item's batches once for kc_je and again for kc_dj.
QString update_from_values(const QString& values, const QString& sets) {
    return "with V as materialized (" + values + ") update zl_hp set " + sets + " from V where zl_hp.autoid = V.hid";
}

}  // namespace

void value_goods_stock(tl::db::Connection& c, const QString& hids, const QVariantList& params) {
    c.exec(update_from_values(
               "select H.autoid hid, " + stock_value("H.autoid") + " je from zl_hp H where H.autoid in (" + hids + ")",
               "kc_je = V.je, kc_dj = " + unit_cost("V.je", "zl_hp.kc_sl")),
           params);
}

void move_and_value_goods_stock(tl::db::Connection& c, const QString& moves, const QVariantList& params) {
    const QString quantity = QStringLiteral("round(zl_hp.kc_sl + V.sl, 4)");
    c.exec(update_from_values("select G.hid, G.sl, " + stock_value("G.hid") + " je from (" + moves + ") G",
                              "kc_sl = " + quantity + ", kc_je = V.je, kc_dj = " + unit_cost("V.je", quantity)),
           params);
}

void value_goods_stock(tl::db::Connection& c, const QVector<qint64>& hids) {
    if (hids.isEmpty()) return;
    const tl::db::SqlCondition in = tl::db::inKeys(c.engine(), hids);
    value_goods_stock(c, "select autoid from zl_hp where autoid " + in.sql, in.params);
}

}  // namespace tl::server::stock
