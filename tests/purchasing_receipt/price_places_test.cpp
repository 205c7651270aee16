// A line's prices keep the six places their columns keep: a price the window works out (a
// box price over the box's ratio) is rounded before it is sent and saves, while a price
// typed finer than that is refused as it is typed, naming its column, and the line keeps
// its price.
#include "purchasing_receipt/receipt_fixture.h"

#include "platform/ui/messages.h"

#include <gtest/gtest.h>

namespace tl::test {

using PricePlaces = ReceiptTest;

TEST_P(PricePlaces, AWorkedOutPriceIsRoundedATypedFinerOneIsRefused) {
    exec("update zl_hp_hj set bv=3 where hid=(select autoid from zl_hp where h_code='A1')");
    openReceipt();
    fillHeader();
    addLine("A1", 1, 100);  // a box of 3 at 100: 33.333333… a piece
    ASSERT_EQ(line(0, "jy_h_jldw"), "箱");
    EXPECT_EQ(save(), "保存成功");
    const QString dh = text("edit_dh");
    const auto stored = [&](const char* column) {
        return scalar(QString("select %1 from jxc_cg_rk_mx where dh=?").arg(column), {dh}).toDouble();
    };
    EXPECT_DOUBLE_EQ(stored("h_dj"), 33.333333);
    EXPECT_DOUBLE_EQ(stored("jy_h_dj"), 100);
    EXPECT_DOUBLE_EQ(stored("h_je"), 100);

    run("Action_rowadd");
    typeAndEnter("h_code", "A2");
    setLine("jy_h_sl", 1);
    const QString proposed = line(1, "jy_h_dj");
    {
        tl::ui::MessageScript said;
        typeAndEnter("jy_h_dj", "1.0000005");
        EXPECT_EQ(said.texts(), QStringList{"“单价”的值“1.0000005”有7位小数，最多只能有6位。"});
    }
    EXPECT_EQ(line(1, "jy_h_dj"), proposed);
    EXPECT_EQ(scalar("select count(*) from jxc_cg_rk_mx where dh=?", {dh}).toInt(), 1);
}

TL_ENGINES(PricePlaces);

}  // namespace tl::test
