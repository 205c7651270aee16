#include "server/sizecolour/cell_procedures.h"

#include "platform/db/postgres_array.h"
#include "platform/db/value_text.h"
#include "server/documents/document_state.h"
#include "server/documents/refusals.h"
#include "server/documents/source_lines.h"
#include "server/documents/totals.h"
#include "server/sizecolour/size_pivot.h"
#include "server/stock/serial_stock.h"
#include "server/table_names.h"

#include <QSet>
#include <cmath>
#include <optional>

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

// How a call names the cells' sizes: by id (chimaid) or by name (chima), which the
// statements that write the cells look up themselves.
enum class SizeBy { Id, Name };

struct CellValue {
    qint64 colorid;
    QVariant size;  // its id or its name
    double sl;
};

// The size of a cell in a statement: one marker, bound to CellValue::size.
QString size_id(SizeBy by, bool pg) {
    if (by == SizeBy::Name) return QStringLiteral("(select min(autoid) from zl_chima where name = ?)");
    return pg ? QStringLiteral("cast(? as integer)") : QStringLiteral("?");
}

// Names what kept cells of `cells` from being stored: the line, or a colour or size not found.
[[noreturn]] void refuse_missing(const tl::db::ProcContext& p, const CellKind& kind, const QString& dh, qint64 mxid,
                                 const QVector<CellValue>& cells, SizeBy by) {
    QSet<qint64> colourIds, sizeIds;
    QHash<QString, qint64> sizeNames;  // the names' ids; 0 for a name no size has
    for (const CellValue& c : cells) {
        colourIds.insert(c.colorid);
        if (by == SizeBy::Name) sizeNames.insert(c.size.toString(), 0);
        else sizeIds.insert(c.size.toLongLong());
    }
    for (auto it = sizeNames.begin(); it != sizeNames.end(); ++it) {
        it.value() = valueInt(p.conn.scalar(QStringLiteral("select min(autoid) from zl_chima where name = ?"), {it.key()}));
        sizeIds.insert(it.value());
    }
    const KnownIds known = open_line_known_ids(p, kind, dh, mxid, colourIds, sizeIds);
    for (const CellValue& c : cells) {
        if (!known.colours.contains(c.colorid)) p.fail(QStringLiteral("找不到颜色（编号“%1”）").arg(c.colorid));
        if (by == SizeBy::Name && !known.sizes.contains(sizeNames.value(c.size.toString())))
            p.fail(QStringLiteral("找不到尺码“%1”").arg(c.size.toString()));
        if (by == SizeBy::Id && !known.sizes.contains(c.size.toLongLong()))
            p.fail(QStringLiteral("找不到尺码（编号“%1”）").arg(c.size.toLongLong()));
    }
    throw tl::db::DbError(kind.cells() + ": the cells were not stored.");
}

// Writes `cells` (none at 0) into the line, each only where the line exists under that
// number and is open to change and the cell's colour and size exist: the guards ride in the
// write, and a write that stored fewer cells than given is refused for what was missing.
// On PostgreSQL the same statement gives the line's cells' sum as now stored; on SQLite,
// where a statement costs no round trip, nothing (the caller reads it).
std::optional<double> store_cells(const tl::db::ProcContext& p, const CellKind& kind, const QString& dh, qint64 mxid,
                                  const QVector<CellValue>& cells, SizeBy by) {
    const bool pg = p.conn.engine() == tl::db::Engine::Postgres;
    const QString table = checked_identifier(kind.cells());
    const QString lines = checked_identifier(kind.lines);
    const QString open = kind.header.isEmpty()
                             ? "select 1 from " + lines + " M where M.dh = ? and M.autoid = ?"
                             : "select 1 from " + lines + " M join " + checked_identifier(kind.header) +
                                   " H on H.dh = M.dh where M.dh = ? and M.autoid = ? and coalesce(H.bit_en, 0) <> 1";
    const QString row = pg ? "select cast(? as integer) as colorid, " + size_id(by, pg) +
                                 " as chimaid, cast(? as numeric(18,4)) as sl"
                           : "select ? as colorid, " + size_id(by, pg) + " as chimaid, ? as sl";
    QVariantList params{dh, mxid};
    for (const CellValue& c : cells) params << c.colorid << c.size << c.sl;
    params << dh << mxid;
    // one row per cell (a unique index): two clients saving the same cell leave one value
    const QString write = "insert into " + table +
                          " (dh, mxid, colorid, chimaid, sl) select ?, cast(? as integer), V.colorid, V.chimaid, "
                          "V.sl from (" +
                          QStringList(cells.size(), row).join(" union all ") + ") V where exists (" + open +
                          ") and exists (select 1 from zl_color where autoid = V.colorid) and exists (select 1 "
                          "from zl_chima where autoid = V.chimaid) on conflict (dh, mxid, colorid, chimaid) do update "
                          "set sl = excluded.sl";
    qint64 written = 0;
    std::optional<double> sum;
    if (pg) {
        // the statement sees the cells as they were: those it wrote count as written
        const QVariantList found =
            p.conn
                .select(
                    "with W as (" + write +
                        " returning colorid, chimaid, sl) select (select count(*) from W), "
                        "(select coalesce(sum(sl), 0) from W) + (select coalesce(sum(X.sl), 0) from " +
                        table +
                        " X where X.dh = ? and X.mxid = ? and not exists (select 1 from W where W.colorid = X.colorid "
                        "and W.chimaid = X.chimaid))",
                    params << dh << mxid)
                .rows.value(0);
        written = valueInt(found.value(0));
        sum = valueDouble(found.value(1));
    } else {
        written = p.conn.execCount(write, params);
    }
    if (written < cells.size()) refuse_missing(p, kind, dh, mxid, cells, by);
    return sum;
}

// The cells a call gives: colorid, the size (`by`) and sl each one value, or a list with
// one per cell, in the order they were typed (of a cell named twice the last holds). One
// cell at fault refuses them all.
QVector<CellValue> given_cells(const tl::db::ProcContext& p, const CellKind& kind, SizeBy by) {
    const QString sizeArgument = by == SizeBy::Name ? QStringLiteral("chima") : QStringLiteral("chimaid");
    const QVariantList colours = cell_values(p, QStringLiteral("colorid"));
    const QVariantList sizes = cell_values(p, sizeArgument);
    const QVariantList quantities = cell_values(p, QStringLiteral("sl"));
    if (colours.size() != sizes.size() || colours.size() != quantities.size())
        p.fail(QStringLiteral("颜色尺码的颜色、尺码与数量个数不一致。"));
    QVector<CellValue> cells;
    QHash<QPair<qint64, QString>, qsizetype> at;  // a cell's place in `cells`, by its colour and size
    for (qsizetype i = 0; i < colours.size(); ++i) {
        const qint64 colorid = whole_number(p, QStringLiteral("colorid"), colours[i]);
        const QVariant size = by == SizeBy::Name ? QVariant(tl::db::valueText(sizes[i]).trimmed())
                                                 : QVariant(whole_number(p, sizeArgument, sizes[i]));
        const QString text = tl::db::valueText(quantities[i]).trimmed();
        bool isNumber = false;
        const double sl = text.toDouble(&isNumber);
        // "nan" and "inf" read as numbers, which no cell can hold
        if (!isNumber || !std::isfinite(sl)) p.fail(QStringLiteral("颜色尺码数量“%1”不是数字，请重新录入。").arg(text));
        // lines in stock as soon as saved take no cell below nothing, as their quantity takes
        // none; a document's lines are held to that on approval (a count's cells are signed)
        if (sl < 0 && kind.header.isEmpty()) p.fail(QStringLiteral("颜色尺码数量“%1”不能小于0。").arg(text));
        const auto found = at.constFind({colorid, size.toString()});
        if (found != at.cend()) {
            cells[*found].sl = sl;
        } else {
            at.insert({colorid, size.toString()}, cells.size());
            cells.append({colorid, size, sl});
        }
    }
    return cells;
}

// Stores `cells` into the line found by its number and its line id together, replacing
// what was stored: a cell at 0 is removed. The sum of the line's cells as now stored.
double store_line_cells(const tl::db::ProcContext& p, const CellKind& kind, const QString& dh, qint64 mxid,
                        const QVector<CellValue>& cells, SizeBy by) {
    QVector<CellValue> stored;
    QString removed;
    QVariantList removedKeys{dh, mxid};
    for (const CellValue& c : cells) {
        if (c.sl != 0) {
            stored.append(c);
            continue;
        }
        removed += QLatin1String(removed.isEmpty() ? "" : " or ") + "(colorid = ? and chimaid = " + size_id(by, false) +
                   ")";
        removedKeys << c.colorid << c.size;
    }
    // with nothing to store, nothing else says whether the line may change
    if (stored.isEmpty()) open_line_known_ids(p, kind, dh, mxid, {}, {});
    const QString table = checked_identifier(kind.cells());
    if (!removed.isEmpty())
        p.conn.exec("delete from " + table + " where dh = ? and mxid = ? and (" + removed + ")", removedKeys);
    const std::optional<double> sum = stored.isEmpty() ? std::nullopt : store_cells(p, kind, dh, mxid, stored, by);
    // lines without an approval are in stock as soon as saved, and so are their cells; a cell
    // another document has taken from since cannot be changed away. The goods item's row is
    // locked first, as an issue locks it: an issue of the cell and this change take turns.
    if (kind.header.isEmpty()) {
        p.conn.exec("update zl_hp set kc_sl = kc_sl where autoid in (select hid from " +
                        checked_identifier(kind.lines) + " where dh = ?)",
                    {dh});
        stock::undo_cells(p.conn, kind.key, dh);
        stock::post_cells(p.conn, {kind.key, kind.lines, {}, kind.cells(), dh}, 1);
        stock::refuse_cells_changed_away(p.conn, kind.lines, dh);
    }
    if (sum) return *sum;
    return valueDouble(p.conn.scalar("select coalesce(sum(sl), 0) from " + table + " where dh = ? and mxid = ?", {dh, mxid}));
}

void add_sum(tl::db::ProcContext& p, double sum) {
    p.addResult({QStringLiteral("sl")}).rows.append(QVariantList{sum});
}

// Stores the cells of one line found by its number and its line id together.
void save_cells(tl::db::ProcContext& p, const CellKind& kind) {
    const QString dh = p.text("dh");
    const qint64 mxid = whole_number(p, QStringLiteral("mxid"), p.arg("mxid"));
    const QVector<CellValue> cells = given_cells(p, kind, SizeBy::Id);
    add_sum(p, store_line_cells(p, kind, dh, mxid, cells, SizeBy::Id));
}

// The line's quantity and amounts that a 确定 stores with the cells: the save fields of
// those names the kind's lines keep.
QVector<const documents::SaveField*> confirmed_fields(const documents::DocumentKind& kind) {
    static const QStringList names{"jy_h_sl", "h_sl", "h_je", "zk_je", "t_je", "HT_je"};
    QVector<const documents::SaveField*> fields;
    for (const QString& name : names)
        for (const documents::SaveField& f : kind.saveFields)
            if (f.name.compare(name, Qt::CaseInsensitive) == 0 && f.type == documents::FieldType::Number &&
                f.target == documents::FieldTarget::Line)
                fields << &f;
    return fields;
}

// Refuses the change of the line `orderid` that found nothing to change: the line is gone,
// or approved documents took more from it than the quantity given.
[[noreturn]] void refuse_line_unchanged(const tl::db::ProcContext& p, const documents::DocumentKind& kind,
                                        const QString& dh, qint64 orderid) {
    if (p.conn.select("select 1 from " + kind.lines() + " where dh = ? and orderid = ?", {dh, orderid}).rows.isEmpty())
        p.fail(QStringLiteral("找不到单据“%1”的这一行货品，请刷新后再操作。").arg(dh));
    documents::refuse_while_taken(p, kind, dh, orderid);
    throw tl::db::DbError(kind.lines() + ": the line was not stored.");
}

// Writes the given quantity and amounts into the line `orderid` of `dh`, whose header the
// caller has locked, and moves the header's totals by the line's change; the line's id
// (autoid). A line that approved documents took from keeps at least what they took.
qint64 store_line_quantity(const tl::db::ProcContext& p, const documents::DocumentKind& kind, const QString& dh,
                           qint64 orderid) {
    const QString lines = kind.lines();
    QStringList sets;
    QVariantList values;
    for (const documents::SaveField* f : confirmed_fields(kind)) {
        sets << f->columnName() + " = ?";
        values << p.arg(f->name);
    }
    const QString kept = " and (coalesce(L.old_sl, 0) = 0 or ? >= L.old_sl)";
    const QVariant quantity = p.arg(QStringLiteral("h_sl"));
    const bool totals = documents::totals_add_own_lines(kind);
    if (p.conn.engine() == tl::db::Engine::Postgres) {
        // one statement: the line as stored before (O), written (U), and the totals moved by the difference
        QStringList change{"L.autoid"};
        for (const QString& column : documents::line_amount_columns().split(", "))
            change << "L." + column + " - O." + column + " as " + column;
        const QString write = "update " + lines + " as L set " + sets.join(", ") + " from (select autoid, " +
                              documents::line_amount_columns() + " from " + lines +
                              " where dh = ? and orderid = ?) O where L.autoid = O.autoid" + kept + " returning " +
                              change.join(", ");
        const QString statement =
            "with U as (" + write + ") " +
            (totals ? "update " + kind.header() + " as Z set " + documents::totals_moved_by("Z", "U") +
                          " from U where Z.dh = ? returning U.autoid"
                    : QStringLiteral("select autoid from U"));
        QVariantList params = values;
        params << dh << orderid << quantity;
        if (totals) params << dh;
        const tl::db::ResultSet written = p.conn.select(statement, params);
        if (written.rows.isEmpty()) refuse_line_unchanged(p, kind, dh, orderid);
        return valueInt(written.rows[0][0]);
    }
    // SQLite: a statement costs no round trip, and an update gives back none of what it read
    const QVariantList before =
        p.conn.select("select autoid, " + documents::line_amount_columns() + " from " + lines +
                          " where dh = ? and orderid = ?",
                      {dh, orderid})
            .rows.value(0);
    if (before.isEmpty()) refuse_line_unchanged(p, kind, dh, orderid);
    if (p.conn.execCount("update " + lines + " as L set " + sets.join(", ") + " where L.autoid = ?" + kept,
                         QVariantList(values) << before[0] << quantity) == 0)
        refuse_line_unchanged(p, kind, dh, orderid);
    documents::add_line_change(p.conn, kind, dh, orderid, before.mid(1));
    return valueInt(before[0]);
}

// A 确定 of a stored line of a document that may change: its quantity and amounts, its
// cells (sizes by name) and the header's totals, after the header's lock, which every
// change of the lines takes first, so that the line as read is the line as stored.
void confirm_line(tl::db::ProcContext& p, const documents::DocumentKind& kind) {
    const CellKind cells{kind.key, kind.lines(), kind.header(), kind.issues()};
    const QString dh = p.text("dh");
    const qint64 orderid = whole_number(p, QStringLiteral("orderid"), p.arg("orderid"));
    const QVector<CellValue> given = given_cells(p, cells, SizeBy::Name);
    documents::change_open_header(p, kind, "update " + kind.header() + " set bit_en = bit_en", {}, dh,
                                  documents::kAlreadyApproved);
    const qint64 mxid = store_line_quantity(p, kind, dh, orderid);
    add_sum(p, store_line_cells(p, cells, dh, mxid, given, SizeBy::Name));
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

void register_line_confirm(tl::db::ProcRegistry& r, const std::shared_ptr<const documents::DocumentKind>& kind) {
    QVector<tl::db::ProcParam> params{{"dh"}, {"orderid"}, {"colorid"}, {"chima"}, {"sl"}};
    for (const documents::SaveField* f : confirmed_fields(*kind))
        params.append({f->name, false, kind->lines() + u'.' + f->columnName(), f->decimals});
    r.add({kind->cells() + "_confirm", params, [kind](tl::db::ProcContext& p) { confirm_line(p, *kind); }});
}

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
