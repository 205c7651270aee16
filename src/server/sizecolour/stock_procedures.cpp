/*
 * Answers two read procedures on the size-colour stock of one goods item. Both find the item by
 * its code, read its stock through one shared statement and pivot it over the sizes. An unknown
 * code gives the leading columns alone, with no rows.
 */
#include "server/sizecolour/stock_procedures.h"

#include "platform/db/value_text.h"
#include "server/sizecolour/size_pivot.h"

namespace tl::server::sizecolour {

namespace {

using tl::db::valueDouble;
using tl::db::valueInt;

// The rows of one item with a warehouse named, in their order.
tl::db::ResultSet stock_rows(tl::db::Connection& c, qint64 hid, const QString& warehouse) {
    // The statement ends inside its where clause, so a further condition can follow, its value
    // bound after hid.
    QString sql = item_stock_statement();
    QVariantList params{hid};
    if (!warehouse.isEmpty()) {
        sql += QStringLiteral(" and C.name = ?");
        params << warehouse;
    }
    // The pivot keeps rows as first seen, so this order is the result's.
    return c.select(sql + QStringLiteral(" order by C.name, K.name, CO.code"), params);
}

// hkid stays null in the leading values, so stock under different attributes merges: 3 under one
// and 2 under another show as 5 for that warehouse and colour.
void panel_of_entry(tl::db::ProcContext& p) {
    const std::optional<GoodsAxes> axes = goods_axes(p.conn, p.text("h_code"));
    SizePivot pivot({"hid", "ckid", "colorid", "ck_name", "hkid", "h_code", "color", "color_code"},
                    axes ? axes->sizes : QVector<Member>{});
    if (axes)
        for (const QVariantList& s : stock_rows(p.conn, axes->hid, {}).rows)
            pivot.add({axes->hid, s[0], s[4], s[1], QVariant(), p.text("h_code"), s[5], QVariant()},
                      {valueInt(s[6]), s[7].toString()}, valueDouble(s[8]));
    pivot.addResultTo(p);
}

// Here the attribute's name is a leading value, so attributes keep separate rows. An empty ck_name
// takes in all warehouses.
void stock_of_one(tl::db::ProcContext& p) {
    const std::optional<GoodsAxes> axes = goods_axes(p.conn, p.text("h_code"));
    SizePivot pivot({"hid", "ckid", "ck_name", "hk_name", "color", "colorid"}, axes ? axes->sizes : QVector<Member>{});
    if (axes)
        for (const QVariantList& s : stock_rows(p.conn, axes->hid, p.text("ck_name")).rows)
            pivot.add({axes->hid, s[0], s[1], s[3], s[5], s[4]}, {valueInt(s[6]), s[7].toString()}, valueDouble(s[8]));
    pivot.addResultTo(p);
}

}  // namespace

// Callers read the columns by position, 0 (ckid) to 8 (kc_sl), so their order must hold. Sums are
// filtered after grouping: 5 and -5 in one cell leave no row.
const QString& item_stock_statement() {
    static const QString sql = QStringLiteral(
        "select S.ckid, C.name, S.hkid, K.name, S.colorid, CO.name, S.chimaid, M.name, S.kc_sl "
        "from (select ckid, hkid, colorid, chimaid, sum(sl) kc_sl from jxc_kucun_cc where hid = ? "
        "group by ckid, hkid, colorid, chimaid) S "
        "join zl_ck C on C.autoid = S.ckid join zl_hk K on K.autoid = S.hkid "
        "join zl_color CO on CO.autoid = S.colorid join zl_chima M on M.autoid = S.chimaid where S.kc_sl <> 0");
    return sql;
}

void register_stock_procedures(tl::db::ProcRegistry& r) {
    r.add({"jxc_kucun_cc_lr", {{"h_code"}, {"wcode"}}, panel_of_entry, tl::db::Access::Read});
    r.add({"jxc_cc_kcsl_one", {{"h_code"}, {"wcode"}, {"ck_name"}}, stock_of_one, tl::db::Access::Read});
}

}  // namespace tl::server::sizecolour
