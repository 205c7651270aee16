#include "assembly/cost_split.h"

#include <cmath>

namespace tl::assembly {

std::optional<QVector<SplitShare>> split_cost(double total, const QVector<double>& quantities) {
    double sum = 0;
    for (double q : quantities) sum += q;
    if (sum == 0) return std::nullopt;
    // in ten-thousandths, the stored amounts' unit
    const qint64 totalUnits = std::llround(total * 10000);
    QVector<SplitShare> shares;
    qint64 given = 0;
    for (int i = 0; i < quantities.size(); ++i) {
        const qint64 units =
            i + 1 < quantities.size() ? std::llround(totalUnits * quantities[i] / sum) : totalUnits - given;
        given += units;
        const double amount = units / 10000.0;
        shares.append({quantities[i] != 0 ? amount / quantities[i] : total / sum, amount});
    }
    return shares;
}

}  // namespace tl::assembly
