#include "production/cost_price.h"

#include "docengine/in_out_kind_parts.h"
#include "platform/db/column_types.h"
#include "platform/goodsline/goods_line_columns.h"

namespace tl::production {

namespace {

using tl::db::DecimalDigits;

// The cost parts and the quantity are amounts of four places.
constexpr int kPlaces = 4;

DecimalDigits field_amount(const tl::docengine::LineFields& line, const char* field) {
    return DecimalDigits::ofValue(line.value(QLatin1String(field))).value_or(DecimalDigits{}).roundedTo(kPlaces);
}

}  // namespace

DecimalDigits cost_price(const DecimalDigits& costParts, const DecimalDigits& quantity) {
    static const QString kPrice = QStringLiteral("jy_h_dj");
    const DecimalDigits price =
        *costParts.roundedTo(kPlaces).dividedBy(quantity.roundedTo(kPlaces), kPlaces, DecimalDigits::Halves::ToEven);
    // Held to its column's range on its digits, quoted as worked out; whether an engine
    // keeps all of them is the save's to judge.
    tl::db::ColumnType column = tl::db::declaredColumnType(tl::goodsline::column(kPrice).declaredType());
    column.keepsDigits = true;
    tl::db::fitToColumn(price.text(), column, kPrice);
    return price;
}

void recalc_from_cost_parts(tl::docengine::LineFields& line, const tl::docengine::LineGoods& goods) {
    const DecimalDigits quantity = field_amount(line, "jy_h_sl");
    if (quantity.isZero()) return;
    DecimalDigits parts;
    for (const char* part : kCostParts) parts = parts.plus(field_amount(line, part));
    line.set("jy_h_dj", cost_price(parts, quantity).held());
    tl::docengine::parts::recalc_without_discount(line, goods);
}

}  // namespace tl::production
