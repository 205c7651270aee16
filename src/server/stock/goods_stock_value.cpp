#include "server/stock/goods_stock_value.h"

#include "platform/db/postgres_array.h"

namespace tl::server::stock {

void value_goods_stock(tl::db::Connection& c, const QString& hids, const QVariantList& params) {
    c.exec("update zl_hp set kc_je = V.je, kc_dj = case when zl_hp.kc_sl <> 0 then round(V.je / zl_hp.kc_sl, 4) "
           "else 0 end from (select H.autoid hid, round(coalesce((select sum((B.h_sl - B.h_sl_c) * B.h_dj) from "
           "jxc_kucun B where B.hid = H.autoid and B.h_sl <> B.h_sl_c), 0) - coalesce((select sum(X.sl * X.h_dj) "
           "from jxc_kucun_xh X where X.hid = H.autoid and X.picino is null), 0), 4) je from zl_hp H where "
           "H.autoid in (" +
               hids + ")) V where zl_hp.autoid = V.hid",
           params);
}

void value_goods_stock(tl::db::Connection& c, const QVector<qint64>& hids) {
    if (hids.isEmpty()) return;
    const tl::db::SqlCondition in = tl::db::inKeys(c.engine(), hids);
    value_goods_stock(c, "select autoid from zl_hp where autoid " + in.sql, in.params);
}

}  // namespace tl::server::stock
