#include "production/cost_price.h"

#include "docengine/in_out_kind_parts.h"
#include "platform/db/decimal_digits.h"

#include <limits>

namespace tl::production {

double cost_price(double costParts, double quantity) {
    const std::optional<qint64> units = tl::db::toUnits(costParts, 4);
    const std::optional<qint64> of = tl::db::toUnits(quantity, 4);
    // A price beyond four places' 64 bits is far beyond any price column: the save refuses it,
    // naming the box that shows it.
    if (!units || !of || *of == 0) return costParts / quantity;
    qint64 dividend = *units;
    qint64 divisor = *of;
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
    constexpr qint64 kPlaces = 10000;
    if (whole > std::numeric_limits<qint64>::max() / kPlaces - 1 || whole < std::numeric_limits<qint64>::min() / kPlaces)
        return costParts / quantity;
    // rest < divisor: rest × 10^4 overflows only for a divisor beyond 9.2 × 10^14 units
    const __int128 scaledRest = __int128(rest) * kPlaces;
    qint64 quotient = whole * kPlaces + qint64(scaledRest / divisor);
    const qint64 remainder = qint64(scaledRest % divisor);
    if (2 * __int128(remainder) > divisor || (2 * __int128(remainder) == divisor && quotient % 2 != 0)) ++quotient;
    return static_cast<double>(quotient) / kPlaces;
}

void recalc_from_cost_parts(tl::docengine::LineFields& line, const tl::docengine::LineGoods& goods) {
    const double quantity = line.number("jy_h_sl");
    if (tl::db::toUnits(quantity, 4).value_or(1) == 0) return;
    double parts = 0;
    for (const char* part : kCostParts) parts += line.number(part);
    line.set("jy_h_dj", cost_price(parts, quantity));
    tl::docengine::parts::recalc_without_discount(line, goods);
}

}  // namespace tl::production
