#include "server/sizecolour/cell_procedures.h"

#include "platform/db/postgres_array.h"
#include "platform/db/value_text.h"
#include "server/documents/refusals.h"
#include "server/sizecolour/size_pivot.h"
#include "server/stock/serial_stock.h"
#include "server/table_names.h"

#include <QSet>
#include <cmath>

namespace tl::server::sizecolour {

namespace {

using tl::db::valueDouble;
using tl::db::valueInt;

qint64 whole_number(const tl::db::ProcContext& p, const QString& name, const QVariant& given) {
    bool isNumber = false;
    const QString text = tl::db::valueText(given).trimmed();
    const qint64 value = text.toLongLong(&isNumber);
    if (!isNumber) p.fail(QStringLiteral("“%1”的值“%2”不是数字。").arg(name, text));
    return value;
}

// A cell argument's values: its list, one per cell, or the one value given.
QVariantList cell_values(const tl::db::ProcContext& p, const QString& name) {
    const QVariant given = p.arg(name);
    return given.typeId() == QMetaType::QVariantList ? given.toList() : QVariantList{given};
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

// The ids of the colours and of the sizes that their tables hold.
struct KnownIds {
    QSet<qint64> colours, sizes;
};

// Refuses unless the line exists under that number and is open to change; then gives which
// of `colours` and `sizes` their tables hold (the cells stored name both or neither). One
// statement in all.
KnownIds open_line_known_ids(const tl::db::ProcContext& p, const CellKind& kind, const QString& dh, qint64 mxid,
                             const QSet<qint64>& colours, const QSet<qint64>& sizes) {
    const QString lines = checked_identifier(kind.lines);
    QString sql = kind.header.isEmpty()
                      ? "select 0 as bit_en from " + lines + " M where M.dh = ? and M.autoid = ?"
                      : "select H.bit_en from " + lines + " M join " + checked_identifier(kind.header) +
                            " H on H.dh = M.dh where M.dh = ? and M.autoid = ?";
    QVariantList params{dh, mxid};
    const bool named = !colours.isEmpty() && !sizes.isEmpty();
    if (named) {
        const auto in = [&p](const QSet<qint64>& ids) {
            return tl::db::inKeys(p.conn.engine(), QVector<qint64>(ids.cbegin(), ids.cend()));
        };
        const tl::db::SqlCondition colourIds = in(colours), sizeIds = in(sizes);
        sql = "select L.bit_en, K.axis, K.autoid from (" + sql + ") L left join (select 0 as axis, autoid from zl_color "
              "where autoid " + colourIds.sql + " union all select 1, autoid from zl_chima where autoid " +
              sizeIds.sql + ") K on 1 = 1";
        params += colourIds.params + sizeIds.params;
    }
    const tl::db::ResultSet found = p.conn.select(sql, params);
    if (found.rows.isEmpty()) p.fail(QStringLiteral("找不到单据“%1”的这一行货品，请刷新后再操作。").arg(dh));
    if (valueInt(found.rows[0][0]) == 1) p.fail(documents::kAlreadyApproved);
    KnownIds known;
    if (named)
        for (const QVariantList& row : found.rows)
            if (!row[2].isNull()) (valueInt(row[1]) == 0 ? known.colours : known.sizes).insert(valueInt(row[2]));
    return known;
}

struct CellValue {
    qint64 colorid, chimaid;
    double sl;
};

// Stores the cells of one line found by its number and its line id together, replacing
// what was stored: colorid, chimaid and sl each one value, or a list with one per cell,
// in the order they were typed (of a cell named twice the last holds). A cell at 0 is
// removed. One cell at fault refuses them all.
void save_cells(tl::db::ProcContext& p, const CellKind& kind) {
    const QString dh = p.text("dh");
    const qint64 mxid = whole_number(p, QStringLiteral("mxid"), p.arg("mxid"));
    const QVariantList colours = cell_values(p, QStringLiteral("colorid"));
    const QVariantList sizes = cell_values(p, QStringLiteral("chimaid"));
    const QVariantList quantities = cell_values(p, QStringLiteral("sl"));
    if (colours.size() != sizes.size() || colours.size() != quantities.size())
        p.fail(QStringLiteral("颜色尺码的颜色、尺码与数量个数不一致。"));
    QVector<CellValue> cells;
    QHash<QPair<qint64, qint64>, qsizetype> at;  // a cell's place in `cells`, by its colour and size
    for (qsizetype i = 0; i < colours.size(); ++i) {
        const qint64 colorid = whole_number(p, QStringLiteral("colorid"), colours[i]);
        const qint64 chimaid = whole_number(p, QStringLiteral("chimaid"), sizes[i]);
        const QString text = tl::db::valueText(quantities[i]).trimmed();
        bool isNumber = false;
        const double sl = text.toDouble(&isNumber);
        // "nan" and "inf" read as numbers, which no cell can hold
        if (!isNumber || !std::isfinite(sl)) p.fail(QStringLiteral("颜色尺码数量“%1”不是数字，请重新录入。").arg(text));
        const auto found = at.constFind({colorid, chimaid});
        if (found != at.cend()) {
            cells[*found].sl = sl;
        } else {
            at.insert({colorid, chimaid}, cells.size());
            cells.append({colorid, chimaid, sl});
        }
    }
    QSet<qint64> colourIds, sizeIds;
    for (const CellValue& c : cells)
        if (c.sl != 0) colourIds.insert(c.colorid), sizeIds.insert(c.chimaid);
    const KnownIds known = open_line_known_ids(p, kind, dh, mxid, colourIds, sizeIds);
    QString removed, stored;
    QVariantList removedKeys{dh, mxid}, storedValues;
    for (const CellValue& c : cells) {
        if (c.sl == 0) {
            removed += QLatin1String(removed.isEmpty() ? "" : " or ") + QStringLiteral("(colorid = ? and chimaid = ?)");
            removedKeys << c.colorid << c.chimaid;
            continue;
        }
        if (!known.colours.contains(c.colorid)) p.fail(QStringLiteral("找不到颜色（编号“%1”）").arg(c.colorid));
        if (!known.sizes.contains(c.chimaid)) p.fail(QStringLiteral("找不到尺码（编号“%1”）").arg(c.chimaid));
        stored += QLatin1String(stored.isEmpty() ? "" : ", ") + QStringLiteral("(?, ?, ?, ?, ?)");
        storedValues << dh << mxid << c.colorid << c.chimaid << c.sl;
    }
    const QString table = checked_identifier(kind.cells());
    if (!removed.isEmpty())
        p.conn.exec("delete from " + table + " where dh = ? and mxid = ? and (" + removed + ")", removedKeys);
    // one row per cell (a unique index): two clients saving the same cell leave one value
    if (!stored.isEmpty())
        p.conn.exec("insert into " + table + " (dh, mxid, colorid, chimaid, sl) values " + stored +
                        " on conflict (dh, mxid, colorid, chimaid) do update set sl = excluded.sl",
                    storedValues);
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
        id_by_name(p.conn, QStringLiteral("zl_ck"), p.text("ck_name")),
        id_by_name(p.conn, QStringLiteral("zl_hk"), p.text("hk_name"))};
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
               save_cells(p, kind);
           }});
    if (kind.issuing)
        r.add({kind.key + "_cc_kc",
               {{"dh"}, {"orderid"}, {"h_code"}, {"ck_name"}, {"hk_name"}},
               [kind](tl::db::ProcContext& p) { available_stock(p, kind); },
               tl::db::Access::Read});
}

}  // namespace tl::server::sizecolour
