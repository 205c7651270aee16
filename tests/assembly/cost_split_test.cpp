// 分摊 gives the outgoing lines one price per base unit and amounts that, as stored to 4
// places, add up to the incoming amount exactly.
#include "assembly/cost_split.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tl::assembly {
namespace {

TEST(CostSplit, SharesTheIncomingAmountByQuantityWithTheRemainderOnTheLastLine) {
    const struct {
        double total;
        QVector<double> quantities;
        QVector<double> prices, amounts;
    } cases[] = {
        {100, {2, 3}, {20, 20}, {40, 60}},
        {100, {1, 1, 1}, {33.3333, 33.3333, 33.3334}, {33.3333, 33.3333, 33.3334}},
        {10, {3, 0, 1}, {2.5, 2.5, 2.5}, {7.5, 0, 2.5}},
        {0.01, {1, 1, 1}, {0.0033, 0.0033, 0.0034}, {0.0033, 0.0033, 0.0034}},
    };
    for (const auto& c : cases) {
        const auto shares = split_cost(c.total, c.quantities);
        ASSERT_TRUE(shares);
        ASSERT_EQ(shares->size(), c.amounts.size());
        qint64 stored = 0;
        for (int i = 0; i < c.amounts.size(); ++i) {
            EXPECT_DOUBLE_EQ((*shares)[i].price, c.prices[i]) << i;
            EXPECT_DOUBLE_EQ((*shares)[i].amount, c.amounts[i]) << i;
            stored += std::llround((*shares)[i].amount * 10000);
        }
        EXPECT_EQ(stored, std::llround(c.total * 10000));
    }
}

TEST(CostSplit, NothingToShareOverNoQuantity) {
    EXPECT_FALSE(split_cost(100, {}));
    EXPECT_FALSE(split_cost(100, {0, 0}));
}

}  // namespace
}  // namespace tl::assembly
