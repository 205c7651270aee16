// A price the window proposed follows the line's unit (a box of A1 is twelve pieces), while
// a price the operator typed stays as typed whatever unit the line takes after. The last
// price of an item is what a piece cost, whatever unit it was entered in.
#include "purchasing_receipt/receipt_fixture.h"

#include <gtest/gtest.h>

namespace tl::test {

class UnitPrice : public ReceiptTest {
protected:
    // The line's unit changed as the operator changes it: chosen in its cell, then Enter.
    void takeUnit(const QString& unit) { typeAndEnter("jy_h_jldw", unit); }
};

TEST_P(UnitPrice, AProposedPriceFollowsTheUnitATypedOneStays) {
    struct Step {
        const char* unit;   // the unit taken; null: the price typed
        const char* typed;  // the price typed
        double price;       // the line's price after
    };
    const struct {
        const char* name;
        const char* earlierUnit;  // the unit of an earlier receipt's line; null: none
        double earlierPrice;      // its price
        double proposed;          // the new line's price of a box
        QVector<Step> steps;
    } cases[] = {
        // the box starts at twelve times the reference price of 2.5
        {"reference price", nullptr, 0, 30, {{"个", nullptr, 2.5}, {"箱", nullptr, 30}, {"个", nullptr, 2.5}}},
        {"typed price", nullptr, 0, 30, {{nullptr, "40", 40}, {"个", nullptr, 40}, {"箱", nullptr, 40}}},
        // a piece last cost 1.5: a box 18
        {"last price of a piece", "个", 1.5, 18, {{"个", nullptr, 1.5}, {"箱", nullptr, 18}}},
        // a box last cost 150: a piece 12.5
        {"last price of a box", "箱", 150, 150, {{"个", nullptr, 12.5}, {"箱", nullptr, 150}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.earlierUnit) {
            openReceipt();
            fillHeader();
            addLine("A1", 1, 0);
            takeUnit(c.earlierUnit);
            setLine("jy_h_dj", c.earlierPrice);
            enterIn("jy_h_dj");
            ASSERT_EQ(save(), "保存成功");
            closeWindow();
        }
        openReceipt();
        fillHeader();
        run("Action_rowadd");
        typeAndEnter("h_code", "A1");
        ASSERT_EQ(line(0, "jy_h_jldw"), "箱");
        EXPECT_DOUBLE_EQ(line(0, "jy_h_dj").toDouble(), c.proposed);
        for (const Step& s : c.steps) {
            if (s.unit) takeUnit(s.unit);
            else typeAndEnter("jy_h_dj", s.typed);
            EXPECT_DOUBLE_EQ(line(0, "jy_h_dj").toDouble(), s.price) << (s.unit ? s.unit : s.typed);
        }
        closeWindow();
    }
}

TL_ENGINES(UnitPrice);

}  // namespace tl::test
