#pragma once
// 分摊: the amount of the goods that enter shared over the goods that leave by their
// base-unit quantities, at one price per base unit.
#include "platform/db/decimal_digits.h"

#include <QVector>

#include <optional>

namespace tl::assembly {

struct SplitShare {
    tl::db::DecimalDigits price;  // per base unit: the amount over the quantity
    tl::db::DecimalDigits amount;
};

// Worked out on the digits: each amount is the total's share by quantity at the places a
// line's amount keeps, half away from zero, and the rounding remainder goes on the last
// line, so the amounts add up to `total` exactly (100 over three equal lines: 33.3333,
// 33.3333, 33.3334) and the two sides stay equal for approval; each price is its line's
// amount over its quantity at the places a price keeps (total ÷ the quantities' sum on a
// line without quantity). None when the quantities add up to 0.
std::optional<QVector<SplitShare>> split_cost(const tl::db::DecimalDigits& total,
                                              const QVector<tl::db::DecimalDigits>& quantities);

// A share's price per base unit in a unit of `ratio` base units, at the places a price keeps.
tl::db::DecimalDigits price_in_unit(const SplitShare& share, const tl::db::DecimalDigits& ratio);

}  // namespace tl::assembly
