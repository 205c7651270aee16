// The production receipt: each line priced from its four cost parts, the products received
// as batches at that price, and the reverse refused once a batch was issued.
#include "production/cost_price.h"
#include "production/production_fixture.h"

#include <gtest/gtest.h>

namespace tl::test {
namespace {

using ProductionReceipt = ProductionTest;

// Four places, a half going to the even neighbour.
TEST(CostPrice, RoundsToFourPlacesHalfToEven) {
    const struct {
        double parts, quantity, price;
    } cases[] = {{100, 4, 25}, {100, 3, 33.3333}, {200, 3, 66.6667}, {0.0001, 2, 0},
                 {0.0003, 2, 0.0002}, {-100, 3, -33.3333}, {100, -4, -25}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(tl::production::cost_price(c.parts, c.quantity), c.price) << c.parts << "/" << c.quantity;
}

// Parts 60, 30, 10 and 0 over 4 units give 25 whatever price was typed, over 3 units
// 33.3333; the approved receipt holds a batch at that price.
TEST_P(ProductionReceipt, PricesTheLineFromItsCostParts) {
    openFilled("Tfrm_jxc_scrk_zhu");
    EXPECT_EQ(w->windowTitle(), "产品入仓");
    addLine("A2", 4, 99);
    const std::pair<const char*, int> parts[] = {{"cailiao", 60}, {"rengong", 30}, {"zhizao", 10}, {"fuzhu", 0}};
    for (const auto& [part, amount] : parts) setLine(part, amount);
    enterIn("jy_h_sl");
    EXPECT_EQ(line(0, "jy_h_dj").toDouble(), 25);
    EXPECT_EQ(line(0, "h_je").toDouble(), 100);
    setLine("jy_h_sl", 3);
    enterIn("jy_h_sl");
    EXPECT_EQ(line(0, "jy_h_dj").toDouble(), 33.3333);
    setLine("jy_h_sl", 4);
    enterIn("jy_h_sl");
    ASSERT_EQ(save(), "保存成功");
    const QString dh = text("edit_dh");
    EXPECT_TRUE(dh.startsWith("SR")) << dh.toStdString();
    EXPECT_EQ(scalar("select cailiao + rengong + zhizao + fuzhu from jxc_scrk_mx where dh=?", {dh}).toDouble(), 100);
    approve();
    ASSERT_EQ(w->statusText(), "审核成功");
    EXPECT_EQ(stock("A2"), 4);
    EXPECT_EQ(scalar("select h_dj from jxc_kucun where doc_kind='jxc_scrk' and dh=?", {dh}).toDouble(), 25);
    closeWindow();

    issued({{"A2", 1}});
    openWindow("Tfrm_jxc_scrk_zhu");
    showDocument(dh);
    EXPECT_EQ(reverse(), QStringList{"本数据已经被销售，无法反审核。"});
    EXPECT_EQ(stock("A2"), 3);
}

TL_ENGINES(ProductionReceipt);

}  // namespace
}  // namespace tl::test
