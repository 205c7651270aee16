#include "server/sizecolour/cell_procedures.h"

#include "platform/db/value_text.h"
#include "server/documents/refusals.h"
#include "server/sizecolour/size_pivot.h"
#include "server/stock/serial_stock.h"
#include "server/table_names.h"

#include <cmath>

namespace tl::server::sizecolour {

namespace {

using tl::db::valueDouble;
using tl::db::valueInt;

qint64 whole_number(const tl::db::ProcContext& p, const QString& name) {
    bool isNumber = false;
    const qint64 value = p.text(name).toLongLong(&isNumber);
    if (!isNumber) p.fail(QStringLiteral("“%1”的值“%2”不是数字。").arg(name, p.text(name)));
    return value;
}

void matrix(tl::db::ProcContext& p, const CellKind& kind) {
    const QString dh = p.text("dh");
    const qint64 mxid = p.text("mxid").toLongLong();
    const std::optional<GoodsAxes> axes = goods_axes(p.conn, p.text("h_code"));
    SizePivot pivot({"dh", "mxid", "color", "colorid"}, axes ? axes->sizes : QVector<Member>{});
    if (axes)
        for (const Member& colour : axes->colours) pivot.row({dh, mxid, colour.name, colour.id});
    // a cell stored under a colour or size that has left the item's groups still shows
    const tl::db::ResultSet cells =
        p.conn.select("select X.colorid, C.name, X.chimaid, M.name, X.sl from " + checked_identifier(kind.cells()) +
                          " X join zl_color C on C.autoid = X.colorid join zl_chima M on M.autoid = X.chimaid "
                          "where X.dh = ? and X.mxid = ?",
                      {dh, mxid});
    for (const QVariantList& c : cells.rows)
        pivot.add({dh, mxid, c[1].toString(), valueInt(c[0])}, {valueInt(c[2]), c[3].toString()}, valueDouble(c[4]));
    pivot.addResultTo(p);
}

// The line must exist under that number and be open to change.
void refuse_unless_open_line(const tl::db::ProcContext& p, const CellKind& kind, const QString& dh, qint64 mxid) {
    const QString lines = checked_identifier(kind.lines);
    const QString sql = kind.header.isEmpty()
                            ? "select 0 from " + lines + " M where M.dh = ? and M.autoid = ?"
                            : "select H.bit_en from " + lines + " M join " + checked_identifier(kind.header) +
                                  " H on H.dh = M.dh where M.dh = ? and M.autoid = ?";
    const tl::db::ResultSet line = p.conn.select(sql, {dh, mxid});
    if (line.rows.isEmpty()) p.fail(QStringLiteral("找不到单据“%1”的这一行货品，请刷新后再操作。").arg(dh));
    if (valueInt(line.rows[0][0]) == 1) p.fail(documents::kAlreadyApproved);
}

void refuse_unknown(const tl::db::ProcContext& p, const QString& table, const QString& label, qint64 id) {
    if (p.conn.select("select 1 from " + table + " where autoid = ?", {id}).rows.isEmpty())
        p.fail(QStringLiteral("找不到%1（编号“%2”）").arg(label).arg(id));
}

void save_cell(tl::db::ProcContext& p, const CellKind& kind) {
    const QString dh = p.text("dh");
    const qint64 mxid = whole_number(p, QStringLiteral("mxid"));
    const qint64 colorid = whole_number(p, QStringLiteral("colorid"));
    const qint64 chimaid = whole_number(p, QStringLiteral("chimaid"));
    bool isNumber = false;
    const double sl = p.text("sl").toDouble(&isNumber);
    // "nan" and "inf" read as numbers, which no cell can hold
    if (!isNumber || !std::isfinite(sl))
        p.fail(QStringLiteral("颜色尺码数量“%1”不是数字，请重新录入。").arg(p.text("sl")));
    refuse_unless_open_line(p, kind, dh, mxid);
    const QString cells = checked_identifier(kind.cells());
    const QVariantList cell{dh, mxid, colorid, chimaid};
    if (sl == 0) {
        p.conn.exec("delete from " + cells + " where dh = ? and mxid = ? and colorid = ? and chimaid = ?", cell);
    } else {
        refuse_unknown(p, QStringLiteral("zl_color"), QStringLiteral("颜色"), colorid);
        refuse_unknown(p, QStringLiteral("zl_chima"), QStringLiteral("尺码"), chimaid);
        // one row per cell (a unique index): two clients saving the same cell leave one value
        p.conn.exec("insert into " + cells +
                        " (dh, mxid, colorid, chimaid, sl) values (?, ?, ?, ?, ?) "
                        "on conflict (dh, mxid, colorid, chimaid) do update set sl = excluded.sl",
                    QVariantList(cell) << sl);
    }
    // lines without an approval are in stock as soon as saved, and so are their cells
    if (kind.header.isEmpty()) {
        stock::undo_cells(p.conn, kind.key, dh);
        stock::post_cells(p.conn, {kind.key, kind.lines, {}, kind.cells(), dh}, 1);
    }
}

qint64 id_by_name(tl::db::Connection& c, const QString& table, const QString& name) {
    return valueInt(c.select("select autoid from " + table + " where name = ?", {name}).rows.value(0).value(0));
}

void available_stock(tl::db::ProcContext& p, const CellKind& kind) {
    const QString dh = p.text("dh");
    const QString orderid = p.text("orderid");
    const QVariantList side{
        valueInt(p.conn.select(QStringLiteral("select autoid from zl_hp where h_code = ?"), {p.text("h_code")})
                     .rows.value(0)
                     .value(0)),
        id_by_name(p.conn, QStringLiteral("zl_ck"), p.text("ck_name")), id_by_name(p.conn, QStringLiteral("zl_hk"), p.text("hk_name"))};
    QHash<QPair<qint64, QString>, double> available;  // by colour id and size name
    const tl::db::ResultSet stock = p.conn.select(
        QStringLiteral(
            "select S.colorid, M.name, sum(S.sl) from jxc_kucun_cc S join zl_chima M on M.autoid = S.chimaid "
            "where S.hid = ? and S.ckid = ? and S.hkid = ? group by S.colorid, M.name"),
        side);
    for (const QVariantList& r : stock.rows) available[{valueInt(r[0]), r[1].toString()}] += valueDouble(r[2]);
    const tl::db::ResultSet taken = p.conn.select(
        "select X.colorid, S.name, sum(X.sl) from " + checked_identifier(kind.cells()) + " X join " +
            checked_identifier(kind.lines) +
            " M on M.autoid = X.mxid join zl_chima S on S.autoid = X.chimaid where X.dh = ? and M.dh = ? and M.hid = ? "
            "and M.ckid = ? and M.hkid = ? and M.orderid <> ? group by X.colorid, S.name",
        QVariantList{dh, dh} + side + QVariantList{orderid.isEmpty() ? qint64(-1) : orderid.toLongLong()});
    for (const QVariantList& r : taken.rows) available[{valueInt(r[0]), r[1].toString()}] -= valueDouble(r[2]);
    tl::db::ResultSet& result = p.addResult({"colorid", "chima", "kc_sl"});
    for (auto it = available.cbegin(); it != available.cend(); ++it)
        result.rows.append({it.key().first, it.key().second, it.value()});
}

}  // namespace

void register_cell_procedures(tl::db::ProcRegistry& r, const CellKind& kind) {
    r.add({kind.key + "_cc_lr",
           {{"dh"}, {"mxid"}, {"h_code"}},
           [kind](tl::db::ProcContext& p) { matrix(p, kind); },
           tl::db::Access::Read});
    r.add({kind.key + "_cc_save", {{"dh"}, {"mxid"}, {"colorid"}, {"chimaid"}, {"sl"}}, [kind](tl::db::ProcContext& p) {
               save_cell(p, kind);
           }});
    if (kind.issuing)
        r.add({kind.key + "_cc_kc",
               {{"dh"}, {"orderid"}, {"h_code"}, {"ck_name"}, {"hk_name"}},
               [kind](tl::db::ProcContext& p) { available_stock(p, kind); },
               tl::db::Access::Read});
}

}  // namespace tl::server::sizecolour
