#include "server/stock/batch_draw.h"

#include "platform/db/value_text.h"

namespace tl::server::stock {

namespace {

// The statement's steps, each over the one before:
//  L  the booked lines: where they draw (item, warehouse, attribute and the batch number asked
//     for, ph, '' for any), what they take (none below nothing) and what their rows record;
//  D  each line's running sum over the lines that draw where it does, in the order of keys;
//  B  the open batches each such place may draw on and their running sum, oldest first;
//  C  what a line takes from a batch: where the line's span of the running sum [d1 - q, d1)
//     meets the batch's [s1 - held, s1);
//  Bad a line its batches fall short of, or a place whose lines both name a batch number and
//     not (the unnamed ones draw on the named batches too);
//  X, U the consumptions inserted and the batches raised, only when nothing is Bad.
QString statement(const BatchDraw& d, bool returned) {
    const QString place = QStringLiteral("hid, ckid, hkid, ph");
    const auto samePlace = [](const QString& a, const QString& b) {
        return a + ".hid = " + b + ".hid and " + a + ".ckid = " + b + ".ckid and " + a + ".hkid = " + b + ".hkid and " +
               a + ".ph = " + b + ".ph";
    };
    return "with L (orderid, " + place + ", q, " + d.recordColumns +
           ", h_pihao, h_yxrq) as materialized (select M.orderid, M.hid, " + d.warehouse + ", " + d.attribute +
           ", coalesce(trim(M.h_pihao), ''), greatest(" + d.quantity + ", 0), " + d.record +
           ", M.h_pihao, M.h_yxrq from " + d.from + " where " + d.condition +
           "), D as (select L.*, sum(L.q) over (partition by L.hid, L.ckid, L.hkid, L.ph order by L.orderid rows "
           "unbounded preceding) d1 from L), "
           "B as materialized (select G.hid, G.ckid, G.hkid, G.ph, K.autoid batch, K.picino, K.h_dj, "
           "K.h_sl - K.h_sl_c held, sum(K.h_sl - K.h_sl_c) over (partition by G.hid, G.ckid, G.hkid, G.ph order by "
           "K.autoid rows unbounded preceding) s1 from (select distinct " +
           place +
           " from L) G join jxc_kucun K on K.hid = G.hid and K.ckid = G.ckid and K.hkid = G.hkid and "
           "K.h_sl <> K.h_sl_c and K.h_sl > K.h_sl_c and (G.ph = '' or K.h_pihao = G.ph)), "
           "C as materialized (select D.*, B.batch, B.picino, B.h_dj, least(D.d1, B.s1) - greatest(D.d1 - D.q, "
           "B.s1 - B.held) sl from D join B on " +
           samePlace("B", "D") +
           " where D.q > 0 and B.s1 - B.held < D.d1 and D.d1 - D.q < B.s1), "
           "Bad as materialized (select 1 from D left join (select " +
           place + ", max(s1) total from B group by " + place + ") T on " + samePlace("T", "D") +
           " where D.q > 0 and D.d1 > coalesce(T.total, 0) union all select 1 from L group by hid, ckid, hkid "
           "having min(ph) = '' and max(ph) <> '' limit 1), "
           "X as (insert into jxc_kucun_xh (picino, sl, h_dj, hid, ckid, hkid, " +
           d.recordColumns + ", h_pihao, h_yxrq, doc_kind, dh, orderid) select picino, sl, h_dj, hid, ckid, hkid, " +
           d.recordColumns +
           ", h_pihao, h_yxrq, ?, ?, orderid from C where not exists (select 1 from Bad) order by hid, orderid, "
           "batch returning autoid, orderid, picino, sl, h_dj), "
           "U as (update jxc_kucun set h_sl_c = round(jxc_kucun.h_sl_c + T.sl, 4) from (select batch, sum(sl) sl "
           "from C group by batch) T where jxc_kucun.autoid = T.batch and not exists (select 1 from Bad)) " +
           (returned ? QStringLiteral("select N.n, X.orderid, X.picino, X.sl, X.h_dj from (select count(*) n from "
                                      "Bad) N left join X on true order by X.autoid")
                     : QStringLiteral("select count(*) from Bad"));
}

}  // namespace

std::optional<QVector<Consumption>> draw_in_server(tl::db::Connection& c, const BatchDraw& d, bool returned) {
    enum { Bad, Orderid, Batch, Quantity, UnitCost };
    const tl::db::ResultSet rows = c.select(statement(d, returned), d.params + QVariantList{d.kind, d.dh});
    if (rows.rows.isEmpty() || tl::db::valueInt(rows.rows[0][Bad]) != 0) return std::nullopt;
    QVector<Consumption> taken;
    if (!returned) return taken;
    for (const QVariantList& row : rows.rows) {
        if (row[Orderid].isNull()) continue;  // nothing taken at all
        taken.append({tl::db::valueInt(row[Orderid]), row[Batch], tl::db::valueDouble(row[Quantity]),
                      tl::db::valueDouble(row[UnitCost])});
    }
    return taken;
}

}  // namespace tl::server::stock
