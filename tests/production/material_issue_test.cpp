// The material issue driven through its window: the stock it takes and gives back, the
// shortages its approval lists line by line, the system cost it may price the lines at.
#include "platform/ui/data_grid.h"
#include "production/production_fixture.h"
#include "support/grid_typing.h"
#include "support/message_script_guard.h"

#include <QCheckBox>
#include <gtest/gtest.h>

namespace tl::test {
namespace {

using MaterialIssue = ProductionTest;

TEST_P(MaterialIssue, TakesTheStockAndGivesItBackOnReverse) {
    purchased("A2", 10, 3);
    openFilled("Tfrm_jxc_ling_zhu");
    EXPECT_EQ(w->windowTitle(), "领用管理");
    addLine("A2", 4, 5);
    ASSERT_EQ(save(), "保存成功");
    const QString dh = text("edit_dh");
    EXPECT_TRUE(dh.startsWith("LY")) << dh.toStdString();
    approve();
    ASSERT_EQ(w->statusText(), "审核成功");
    EXPECT_EQ(stock("A2"), 6);
    EXPECT_EQ(scalar("select sellid from jxc_ling_mx where dh=?", {dh}).toLongLong(),
              scalar("select autoid from zl_yg where y_name='李四'").toLongLong())
        << "the line names the header's person for the stock rows";
    reverse();
    ASSERT_EQ(w->statusText(), "反审核成功");
    EXPECT_EQ(stock("A2"), 10);
}

// A quantity typed with decimals is stored as typed, not as a whole number.
TEST_P(MaterialIssue, ATypedQuantityKeepsItsDecimals) {
    purchased("A2", 10, 3);
    openFilled("Tfrm_jxc_ling_zhu");
    addLine("A2", 1, 5);
    type_and_enter(*w->grid(), 0, "jy_h_sl", "1.2345");
    ASSERT_EQ(save(), "保存成功");
    EXPECT_EQ(scalar("select jy_h_sl from jxc_ling_mx where dh=?", {text("edit_dh")}).toDouble(), 1.2345);
}

// Two lines of one item, 3 and 4, against 5 in stock: each line is listed short, the box
// says so, and nothing is issued.
TEST_P(MaterialIssue, ListsEveryLineShortOfStock) {
    purchased("A2", 5, 3);
    openFilled("Tfrm_jxc_ling_zhu");
    addLine("A2", 3, 1);
    addLine("A2", 4, 1);
    ASSERT_EQ(save(), "保存成功");
    {
        ScriptedMessages script;  // refused before the question
        run("Action_en");
        EXPECT_EQ(script.texts(), QStringList{"存在库存不够的商品，请重新录入后再审核。"});
    }
    EXPECT_EQ(w->statusText().count("库存不够。"), 2) << w->statusText().toStdString();
    EXPECT_EQ(scalar("select bit_en from jxc_ling_zhu where dh=?", {text("edit_dh")}).toInt(), 0);
    EXPECT_EQ(stock("A2"), 5);
}

// Batches of 2 at 5 and 3 at 6; an issue of 4 takes the first and 2 of the second. Ticked,
// the line costs what it took (22), in the table and in the window; cleared, it keeps its
// typed price 9.
TEST_P(MaterialIssue, PricesAtTheSystemCostWhenTicked) {
    const struct {
        bool systemCost;
        double amount;
    } cases[] = {{true, 22}, {false, 36}};
    for (const auto& c : cases) {
        exec("delete from jxc_kucun_xh");
        exec("delete from jxc_kucun");
        exec("update zl_hp set kc_sl=0");
        purchased("A2", 2, 5);
        purchased("A2", 3, 6);
        openFilled("Tfrm_jxc_ling_zhu");
        auto* systemCost = w->findChild<QCheckBox*>("CheckBox1");
        ASSERT_NE(systemCost, nullptr);
        EXPECT_EQ(systemCost->text(), "以系统成本价作为领用单价");
        systemCost->setChecked(c.systemCost);
        addLine("A2", 4, 9);
        ASSERT_EQ(save(), "保存成功");
        approve();
        ASSERT_EQ(w->statusText(), "审核成功") << c.systemCost;
        EXPECT_EQ(scalar("select h_je from jxc_ling_mx where dh=?", {text("edit_dh")}).toDouble(), c.amount);
        EXPECT_EQ(w->grid()->dataset()->value(0, "h_je").toDouble(), c.amount)
            << "the window shows the line as approved";
    }
}

TL_ENGINES(MaterialIssue);

}  // namespace
}  // namespace tl::test
