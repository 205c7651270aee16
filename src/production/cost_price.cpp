#include "production/cost_price.h"

#include "docengine/in_out_kind_parts.h"
#include "platform/db/column_types.h"
#include "platform/goodsline/goods_line_columns.h"

#include <cmath>

namespace tl::production {

double cost_price(double costParts, double quantity) {
    // Held to its column before it becomes fixed point: a price beyond it is refused naming
    // the box that shows it, never wrapped round into a small one.
    static const QString kPrice = QStringLiteral("jy_h_dj");
    static const tl::db::ColumnType column = tl::db::declaredColumnType(tl::goodsline::column(kPrice).declaredType());
    tl::db::fitToColumn(costParts / quantity, column, kPrice);
    qint64 dividend = tl::db::fixedPoint(costParts, 4, kPrice);
    qint64 divisor = tl::db::fixedPoint(quantity, 4, kPrice);
    if (divisor < 0) {
        dividend = -dividend;
        divisor = -divisor;
    }
    // Divided down first, so that the dividend scaled to four more places stays in range.
    qint64 whole = dividend / divisor;
    qint64 rest = dividend % divisor;
    if (rest < 0) {  // rounded down, the rest within [0, divisor)
        rest += divisor;
        whole -= 1;
    }
    // the rest, below the divisor, scaled in 128 bits: a quantity's units may pass 2^63 / 10^4
    const __int128 scaledRest = __int128(rest) * 10000;
    qint64 quotient = whole * 10000 + qint64(scaledRest / divisor);
    const __int128 twiceRemainder = scaledRest % divisor * 2;
    if (twiceRemainder > divisor || (twiceRemainder == divisor && quotient % 2 != 0)) ++quotient;
    return static_cast<double>(quotient) / 10000;
}

void recalc_from_cost_parts(tl::docengine::LineFields& line, const tl::docengine::LineGoods& goods) {
    const double quantity = line.number("jy_h_sl");
    if (std::round(quantity * 10000) == 0) return;
    double parts = 0;
    for (const char* part : kCostParts) parts += line.number(part);
    line.set("jy_h_dj", cost_price(parts, quantity));
    tl::docengine::parts::recalc_without_discount(line, goods);
}

}  // namespace tl::production
