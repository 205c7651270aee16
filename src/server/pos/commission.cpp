/*
 * Writes the commission settings of one goods item after checking the operator's role and that the
 * item exists. The list from commission_columns drives the declared parameters, the SET clause and
 * the bound values, so a column added there reaches all three in the same order.
 */
#include "server/pos/commission.h"

#include <cmath>

namespace tl::server::pos {

namespace {

void save_commission(tl::db::ProcContext& p) {
    const bool mayEdit = p.conn
                             .scalar(
                                 "select R.bit_edit from csys_user U join csys_role R on R.autoid = U.roleid"
                                 " where U.autoid = ?",
                                 {p.integer("uid")})
                             .toInt() == 1;
    if (!mayEdit) p.fail(QStringLiteral("没有修改权限，不能修改工资设置。"));
    const qint64 autoid = p.integer("autoid");
    if (p.conn.scalar("select count(*) from zl_hp where autoid = ?", {autoid}).toInt() == 0)
        p.fail(QStringLiteral("货品不存在，请重新查询。"));
    // The base price is kept as text; the commission report compares prices with it.
    const QString baseText = p.text("gz_jg_base");
    // An empty base price is valid and is stored as null.
    bool isNumber = baseText.isEmpty();
    // Both tests are needed: text such as 12a converts to 0, which is finite, but clears the flag,
    // while inf and nan convert successfully and fail isfinite.
    if (!isNumber) isNumber = std::isfinite(baseText.toDouble(&isNumber)) && isNumber;
    if (!isNumber) p.fail(QStringLiteral("价格基数必须是数字。"));
    QVariantList values;
    for (const QString& column : commission_columns())
        values << (column != u"gz_jg_base" ? p.arg(column) : baseText.isEmpty() ? QVariant() : QVariant(baseText));
    values << autoid;
    // The join puts a placeholder after each column but the last, whose own follows in the
    // literal; autoid is appended to the values last because the where clause comes last.
    p.conn.exec("update zl_hp set " + commission_columns().join(QStringLiteral(" = ?, ")) + " = ? where autoid = ?",
                values);
}

}  // namespace

const QStringList& commission_columns() {
    static const QStringList columns = {"gz_lr_bv", "gz_sl_tc", "gz_jg_base", "gz_jg_bv", "gz_jg_g_bv", "gz_jg_d_bv"};
    return columns;
}

void register_commission(tl::db::ProcRegistry& r) {
    QVector<tl::db::ProcParam> params = {{"uid"}, {"autoid"}};
    for (const QString& column : commission_columns()) params.append({column, false, "zl_hp." + column});
    r.add({"zl_hp_gz_save", params, save_commission});
}

}  // namespace tl::server::pos
