/*
 * Builds SQL text and runs nothing; both subqueries share one key match.
 */
#include "server/stock/key_stock.h"

namespace tl::server::stock {

namespace {

// Alias `t`'s rows of the key.
QString of_key(const QString& t, const QString& hid, const QString& ckid, const QString& hkid) {
    // The arguments must be qualified outer columns: a bare hid would bind to the subquery's own
    // table.
    return t + ".hid = " + hid + " and " + t + ".ckid = " + ckid + " and " + t + ".hkid = " + hkid;
}

}  // namespace

QString key_stock_quantity(const QString& hid, const QString& ckid, const QString& hkid) {
    // A batch of 10 with 4 drawn, and 7 issued beyond, gives -1.
    return "(coalesce((select sum(B.h_sl - B.h_sl_c) from jxc_kucun B where " + of_key("B", hid, ckid, hkid) +
           " and B.h_sl <> B.h_sl_c), 0) - coalesce((select sum(X.sl) from jxc_kucun_xh X where " +
           of_key("X", hid, ckid, hkid) + " and X.picino is null), 0))";
}

}  // namespace tl::server::stock
