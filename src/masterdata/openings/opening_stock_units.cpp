#include "masterdata/openings/opening_stock_units.h"

#include "platform/db/column_types.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/value_text.h"
#include "shell/class_pub.h"
#include "shell/dm.h"

namespace tl::masterdata {

using tl::db::DecimalDigits;

namespace {

QString unit_column(const char* column, const QString& hid, const QString& unitName) {
    return tl::shell::query_value(QStringLiteral("select J.%1 as zhi from zl_hp_hj J,zl_h_jldw JD where "
                                                 "J.hjid=JD.autoid and J.hid=? and JD.name=?")
                                      .arg(QLatin1String(column)),
                                  {hid.toLongLong(), unitName});
}

// The column `name` of the opening stock's table, as the engine declares it.
const tl::db::ColumnType& column(const char* name) {
    const tl::db::ColumnType* type =
        tl::shell::DM->adoc_main->columnType(QStringLiteral("jxc_kucun_csh"), QLatin1String(name));
    if (!type) throw tl::db::DbError(QStringLiteral("Field '%1' not found").arg(QLatin1String(name)));
    return *type;
}

// A figure as column `name` keeps it, as its box shows it; a refusal names the boxes of
// `typed`, which it was worked out from.
QString kept(const char* name, const DecimalDigits& figure, const QStringList& typed) {
    return DecimalDigits::ofValue(tl::db::keptFigure(figure, column(name), QLatin1String(name), typed))->text();
}

// A number typed into the box of `name`, refused (naming the box, quoting it) where its
// column cannot keep it, before anything is worked out from it.
const DecimalDigits& typed(const char* name, const DecimalDigits& number) {
    tl::db::fitToColumn(number.text(), column(name), QLatin1String(name), tl::db::ExtraDecimals::Refuse);
    return number;
}

}  // namespace

GoodsUnit goods_unit(const QString& hid, const QString& unitName) {
    GoodsUnit unit{unit_column("bv", hid, unitName), unit_column("kind", hid, unitName)};
    if (unit.ratio.isEmpty() || unit.ratio.toDouble() == 0) unit.ratio = QStringLiteral("1");
    if (unit.relation.isEmpty()) unit.relation = kFixedRatio;
    return unit;
}

UnitAmounts unit_amounts(const QString& relation, const DecimalDigits& quantity, const DecimalDigits& price,
                         const DecimalDigits& ratio) {
    const DecimalDigits& q = typed("jy_h_sl", quantity);
    const DecimalDigits& p = typed("jy_h_dj", price);
    UnitAmounts a{kept("h_je", q.times(p), {"jy_h_sl", "jy_h_dj"}), {}, {}};
    if (relation != kNoRatio) {
        a.baseQuantity = kept("h_sl", q.times(ratio), {"jy_h_sl"});
        a.basePrice = kept("h_dj", *p.dividedBy(ratio, column("h_dj").scale), {"jy_h_dj"});
    }
    return a;
}

QString stock_amount(const DecimalDigits& quantity, const DecimalDigits& price) {
    return kept("h_je", quantity.times(price), {"h_sl", "h_dj"});
}

}  // namespace tl::masterdata
