// 分摊 gives the outgoing lines one price per base unit and amounts that, as stored to 4
// places, add up to the incoming amount exactly.
#include "assembly/cost_split.h"

#include <gtest/gtest.h>


namespace tl::assembly {
namespace {

using tl::db::DecimalDigits;

// Dereferences what `read` returns without a check, so the text must be a readable number in plain
// ASCII.
DecimalDigits digits(const char* text) { return *DecimalDigits::read(QString::fromLatin1(text)); }

QVector<DecimalDigits> digits(std::initializer_list<const char*> texts) {
    QVector<DecimalDigits> all;
    for (const char* t : texts) all << digits(t);
    return all;
}

// Worked out on the digits: amounts beyond a double's 15 digits still add up exactly.
TEST(CostSplit, SharesTheIncomingAmountByQuantityWithTheRemainderOnTheLastLine) {
    // When the division does not come out even, the last line takes what is left: 100 over three
    // equal lines gives 33.3333 twice and then 33.3334. A price follows its line's rounded amount,
    // so two lines of one case can differ in the last places: 1058201048677.2514 / 3 is
    // 352733682892.417133, while 176366841446.2086 / 0.5 is 352733682892.4172. A line of quantity
    // 0 gets the common price and the amount 0.
    const struct {
        const char* total;
        std::initializer_list<const char*> quantities, prices, amounts;
    } cases[] = {
        {"100", {"2", "3"}, {"20", "20"}, {"40", "60"}},
        {"100", {"1", "1", "1"}, {"33.3333", "33.3333", "33.3334"}, {"33.3333", "33.3333", "33.3334"}},
        {"10", {"3", "0", "1"}, {"2.5", "2.5", "2.5"}, {"7.5", "0", "2.5"}},
        {"0.01", {"1", "1", "1"}, {"0.0033", "0.0033", "0.0034"}, {"0.0033", "0.0033", "0.0034"}},
        {"1234567890123.46",
         {"3", "0.5"},
         {"352733682892.417133", "352733682892.4172"},
         {"1058201048677.2514", "176366841446.2086"}},
        {"99999999999999.9999", {"1", "2"}, {"33333333333333.3333", "33333333333333.3333"},
         {"33333333333333.3333", "66666666666666.6666"}},
    };
    for (const auto& c : cases) {
        const auto shares = split_cost(digits(c.total), digits(c.quantities));
        ASSERT_TRUE(shares);
        const QVector<DecimalDigits> prices = digits(c.prices), amounts = digits(c.amounts);
        // Stops here on a wrong count, because the loop below indexes `shares` by the expected
        // amounts.
        ASSERT_EQ(shares->size(), amounts.size());
        DecimalDigits stored;
        for (int i = 0; i < amounts.size(); ++i) {
            EXPECT_EQ((*shares)[i].price.text(), prices[i].text()) << c.total << " " << i;
            EXPECT_EQ((*shares)[i].amount.text(), amounts[i].text()) << c.total << " " << i;
            stored = stored.plus((*shares)[i].amount);
        }
        // Both sides are texts made by `DecimalDigits`, so no double takes part in the comparison.
        EXPECT_EQ(stored.text(), digits(c.total).text());
    }
}

// No lines at all and lines that are all zero leave nothing to divide by; both give an empty
// result instead of shares.
TEST(CostSplit, NothingToShareOverNoQuantity) {
    EXPECT_FALSE(split_cost(digits("100"), {}));
    EXPECT_FALSE(split_cost(digits("100"), digits({"0", "0"})));
}

}  // namespace
}  // namespace tl::assembly
