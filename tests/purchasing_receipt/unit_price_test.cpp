// A price the window proposed follows the line's unit (a box of A1 is twelve pieces), while
// a price the operator typed stays as typed whatever unit the line takes after.
#include "purchasing_receipt/receipt_fixture.h"

#include <gtest/gtest.h>

namespace tl::test {

class UnitPrice : public ReceiptTest {
protected:
    // The line's unit changed as the operator changes it: chosen, then Enter.
    void takeUnit(const QString& unit) {
        setLine("jy_h_jldw", unit);
        enterIn("jy_h_jldw");
    }
};

TEST_P(UnitPrice, AProposedPriceFollowsTheUnitATypedOneStays) {
    struct Step {
        const char* unit;   // the unit taken; null: the price typed
        const char* typed;  // the price typed
        double price;       // the line's price after
    };
    const struct {
        const char* name;
        double earlierPiecePrice;  // an earlier receipt's price of a piece; 0: none
        QVector<Step> steps;
    } cases[] = {
        // the box starts at twelve times the reference price of 2.5
        {"reference price", 0, {{"个", nullptr, 2.5}, {"箱", nullptr, 30}, {"个", nullptr, 2.5}}},
        {"typed price", 0, {{nullptr, "40", 40}, {"个", nullptr, 40}, {"箱", nullptr, 40}}},
        // the last price comes as it was (1.5 for the box); a piece then is 1.5, a box 18
        {"last price", 1.5, {{"个", nullptr, 1.5}, {"箱", nullptr, 18}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.earlierPiecePrice != 0) {
            openReceipt();
            fillHeader();
            addLine("A1", 1, 0);
            takeUnit("个");
            setLine("jy_h_dj", c.earlierPiecePrice);
            enterIn("jy_h_dj");
            ASSERT_EQ(save(), "保存成功");
            closeWindow();
        }
        openReceipt();
        fillHeader();
        run("Action_rowadd");
        typeAndEnter("h_code", "A1");
        ASSERT_EQ(line(0, "jy_h_jldw"), "箱");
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
