#pragma once
// The price of a production receipt's line: the sum of its four cost parts over its
// transaction quantity.
#include "docengine/line_fields.h"
#include "docengine/line_recalc.h"
#include "platform/db/decimal_digits.h"

namespace tl::production {

// The line's cost parts: material, labour, manufacturing overhead and auxiliary costs.
inline constexpr const char* kCostParts[] = {"cailiao", "rengong", "zhizao", "fuzhu"};

// (cost parts) / quantity, both held to four places, worked out on their digits and rounded
// to four places with a half going to the even neighbour (100 over 3 gives 33.3333,
// 18446744073709.5516 over 100 gives 184467440737.0955). `quantity` must not be 0. A price
// beyond the price column is refused quoting its digits (a DbError naming jy_h_dj, the box 单价).
tl::db::DecimalDigits cost_price(const tl::db::DecimalDigits& costParts, const tl::db::DecimalDigits& quantity);

// The receipt's recalculation: a line with a quantity takes the cost parts' price as its
// transaction price, whatever was typed or proposed, then its base units and amount; a line
// without one keeps the price, base quantity and amount it had.
void recalc_from_cost_parts(tl::docengine::LineFields& line, const tl::docengine::LineGoods& goods);

}  // namespace tl::production
