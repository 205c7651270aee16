#include "masterdata/openings/opening_stock_units.h"

#include "platform/db/column_types.h"
#include "platform/db/value_text.h"
#include "shell/class_pub.h"

namespace tl::masterdata {

namespace {

QString unit_column(const char* column, const QString& hid, const QString& unitName) {
    return tl::shell::query_value(QStringLiteral("select J.%1 as zhi from zl_hp_hj J,zl_h_jldw JD where "
                                                 "J.hjid=JD.autoid and J.hid=? and JD.name=?")
                                      .arg(QLatin1String(column)),
                                  {hid.toLongLong(), unitName});
}

}  // namespace

GoodsUnit goods_unit(const QString& hid, const QString& unitName) {
    GoodsUnit unit{unit_column("bv", hid, unitName), unit_column("kind", hid, unitName)};
    if (unit.ratio.isEmpty() || unit.ratio.toDouble() == 0) unit.ratio = QStringLiteral("1");
    if (unit.relation.isEmpty()) unit.relation = kFixedRatio;
    return unit;
}

UnitAmounts unit_amounts(const QString& relation, double quantity, double price, double ratio) {
    UnitAmounts a;
    a.amount = stock_amount(quantity, price);
    if (relation != kNoRatio) {
        a.baseQuantity = quantity * ratio;
        a.basePrice = tl::db::keptAs(price / ratio, QStringLiteral("numeric(18,6)"));
    }
    return a;
}

double stock_amount(double quantity, double price) {
    return tl::db::keptAs(quantity * price, QStringLiteral("numeric(18,4)"));
}

}  // namespace tl::masterdata
