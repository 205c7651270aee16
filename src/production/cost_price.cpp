#include "production/cost_price.h"

#include "warehouse/in_out_kind_parts.h"

#include <cmath>

namespace tl::production {

namespace {

qint64 four_places(double value) { return std::llround(value * 10000); }

}  // namespace

double cost_price(double costParts, double quantity) {
    __int128 dividend = static_cast<__int128>(four_places(costParts)) * 10000;
    __int128 divisor = four_places(quantity);
    if (divisor < 0) {
        dividend = -dividend;
        divisor = -divisor;
    }
    __int128 quotient = dividend / divisor;
    __int128 rest = dividend % divisor;
    if (rest < 0) {  // the quotient rounded down, the rest within [0, divisor)
        rest += divisor;
        quotient -= 1;
    }
    if (2 * rest > divisor || (2 * rest == divisor && quotient % 2 != 0)) quotient += 1;
    return static_cast<double>(static_cast<qint64>(quotient)) / 10000;
}

void recalc_from_cost_parts(tl::docengine::LineFields& line, const tl::docengine::LineGoods& goods) {
    const double quantity = line.number("jy_h_sl");
    if (four_places(quantity) == 0) return;
    double parts = 0;
    for (const char* part : kCostParts) parts += line.number(part);
    line.set("jy_h_dj", cost_price(parts, quantity));
    tl::warehouse::parts::recalc_without_discount(line, goods);
}

}  // namespace tl::production
