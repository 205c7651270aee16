/*
 * Turns an OpeningRow into the positional arguments of jxc_kucun_csh_save, runs the save and
 * delete procedures, and condenses the opening and ledger tables into one comparable string.
 */
#include "opening_stock_fixture.h"

using tl::db::call;

namespace tl::test {

// Tests overwrite entries by index, such as 6 for the quantity and 14 for the prefix, so inserting
// or reordering an element here shifts what they change.
QVariantList OpeningStockTest::save_args(const QString& dh, const OpeningRow& r, const QString& orderid) const {
    return {dh,
            r.rq,
            r.hid,
            r.ckid ? r.ckid : store,
            attribute,
            unit,
            r.quantity,
            r.cost,
            r.quantity * r.cost,
            r.pihao,
            "2024-01-05 08:00:00",
            "2026-01-05 08:00:00",
            1,
            0,
            "CS",
            1,
            r.cost,
            r.quantity,
            orderid};
}

OpeningKeys OpeningStockTest::save_opening(const OpeningRow& row, const QString& dh, tl::db::Connection* c) {
    const tl::db::ProcResult r = call(c ? *c : *conn, "jxc_kucun_csh_save", save_args(dh, row));
    // value(0) falls back to an empty default, so a save that returns no row yields an empty dh
    // and zero keys instead of an out-of-range access.
    const QVariantList keys = r.results.value(0).rows.value(0);
    return {keys.value(0).toString(), keys.value(1).toLongLong(), keys.value(2).toLongLong()};
}

void OpeningStockTest::delete_opening(qint64 mxid) { call(*conn, "jxc_kucun_csh_del", {mxid}); }

QString OpeningStockTest::opening_state() {
    QStringList parts{state()};
    for (const char* sql :
         {"select count(*) || '/' || coalesce(sum(h_sl), 0) || '/' || coalesce(sum(h_je), 0) || '/' || "
          "count(picino) from jxc_kucun_csh",
          "select count(*) || '/' || coalesce(sum(h_sl), 0) || '/' || coalesce(sum(h_dj), 0) from jxc_kucun"})
        parts << conn->scalar(sql).toString();
    return parts.join(' ');
}

}  // namespace tl::test
