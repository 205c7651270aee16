#include "production/cost_price.h"

#include "docengine/in_out_kind_parts.h"

#include <cmath>

namespace tl::production {

namespace {

qint64 four_places(double value) { return std::llround(value * 10000); }

}  // namespace

double cost_price(double costParts, double quantity) {
    qint64 dividend = four_places(costParts);
    qint64 divisor = four_places(quantity);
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
    qint64 quotient = whole * 10000 + rest * 10000 / divisor;
    const qint64 remainder = rest * 10000 % divisor;
    if (2 * remainder > divisor || (2 * remainder == divisor && quotient % 2 != 0)) ++quotient;
    return static_cast<double>(quotient) / 10000;
}

void recalc_from_cost_parts(tl::docengine::LineFields& line, const tl::docengine::LineGoods& goods) {
    const double quantity = line.number("jy_h_sl");
    if (four_places(quantity) == 0) return;
    double parts = 0;
    for (const char* part : kCostParts) parts += line.number(part);
    line.set("jy_h_dj", cost_price(parts, quantity));
    tl::docengine::parts::recalc_without_discount(line, goods);
}

}  // namespace tl::production
