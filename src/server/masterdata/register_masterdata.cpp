// The alternative units of a goods item (zl_hp_hj). The goods editor writes them only
// through these two procedures, so every check below holds for every unit row.
#include "platform/db/column_types.h"
#include "platform/db/connection.h"
#include "platform/db/value_text.h"
#include "server/masterdata/opening_balances.h"
#include "server/masterdata/tax_rates.h"
#include "server/procedures.h"

namespace tl::server {

namespace {

const QStringList kUnitModes{QStringLiteral("固定比例"), QStringLiteral("浮动比例"), QStringLiteral("无比例关系")};

int flag(const QVariant& v) { return v.toBool() ? 1 : 0; }

bool has_row(tl::db::Connection& c, const QString& table, qint64 autoid) {
    return c.scalar("select count(*) from " + table + " where autoid=?", {autoid}).toInt() > 0;
}

// Stores one unit of a goods item: hid, hjid, bv (ratio as text), bit_cg, bit_xs, bit_kc,
// kind. A unit the goods already has is changed in place and keeps its 有效 flag; a new
// one is added enabled.
void zl_hp_hj_save(tl::db::ProcContext& p) {
    const qint64 hid = p.integer("hid");
    const qint64 hjid = p.integer("hjid");
    const std::optional<double> ratio = tl::db::textDouble(p.text("bv"));
    const QString mode = p.text("kind");
    if (!has_row(p.conn, "zl_hp", hid)) p.fail(QStringLiteral("货品资料不存在，请先保存货品资料！"));
    if (!has_row(p.conn, "zl_h_jldw", hjid)) p.fail(QStringLiteral("计量单位不存在！"));
    if (!ratio || !(*ratio > 0)) p.fail(QStringLiteral("比率必须是大于0的数字！"));
    if (!kUnitModes.contains(mode)) p.fail(QStringLiteral("模式只能是固定比例、浮动比例或无比例关系！"));
    // kept on the digits typed, refused finer than its column
    const tl::db::ColumnType* kept = p.conn.columnType(QStringLiteral("zl_hp_hj"), QStringLiteral("bv"));
    const QVariant bv =
        kept ? tl::db::fitToColumn(p.text("bv"), *kept, QStringLiteral("bv"), tl::db::ExtraDecimals::Refuse)
             : QVariant(*ratio);
    const QVariantList values{bv, flag(p.arg("bit_cg")), flag(p.arg("bit_xs")), flag(p.arg("bit_kc")), mode, hid, hjid};
    if (p.conn.execCount("update zl_hp_hj set bv=?,bit_cg=?,bit_xs=?,bit_kc=?,kind=? where hid=? and hjid=?", values) >
        0)
        return;
    p.conn.exec("insert into zl_hp_hj (bv,bit_cg,bit_xs,bit_kc,kind,hid,hjid,bit_en) values (?,?,?,?,?,?,?,1)", values);
}

// Removes the unit row `autoid` of goods `hidd`.
void zl_hp_hj_del(tl::db::ProcContext& p) {
    if (p.conn.execCount("delete from zl_hp_hj where autoid=? and hid=?", {p.integer("autoid"), p.integer("hidd")}) == 0)
        p.fail(QStringLiteral("该货品没有这个计量单位，可能已被删除！"));
}

}  // namespace

void register_masterdata(tl::db::ProcRegistry& r) {
    r.add({"zl_hp_hj_save", {{"hid"}, {"hjid"}, {"bv"}, {"bit_cg"}, {"bit_xs"}, {"bit_kc"}, {"kind"}}, zl_hp_hj_save});
    r.storeArgumentsIn("zl_hp_hj_save", "zl_hp_hj");
    r.add({"zl_hp_hj_del", {{"autoid"}, {"hidd"}}, zl_hp_hj_del});
    register_tax_rates(r);
    register_opening_balances(r);
}

}  // namespace tl::server
