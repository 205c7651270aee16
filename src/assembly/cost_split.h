#pragma once
// 分摊: the amount of the goods that enter shared over the goods that leave by their
// base-unit quantities, at one price per base unit.
#include <QVector>

#include <optional>

namespace tl::assembly {

struct SplitShare {
    double price = 0;  // per base unit: the amount over the quantity
    double amount = 0;
};

// Each amount is rounded to the 4 places it is stored with and the rounding remainder goes
// on the last line, so the stored amounts add up to `total` exactly (100 over three equal
// lines: 33.3333, 33.3333, 33.3334) and the two sides stay equal for approval; each price
// is its line's amount over its quantity (total ÷ the quantities' sum on a line without
// quantity). None when the quantities add up to 0.
std::optional<QVector<SplitShare>> split_cost(double total, const QVector<double>& quantities);

}  // namespace tl::assembly
