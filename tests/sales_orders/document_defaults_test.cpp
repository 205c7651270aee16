// What a goods document starts with where the operator has not said: a new line's price, the
// ratio of the unit chosen, and the header values a taken-over order does not set.
#include "sales_orders/sales_fixture.h"

#include <gtest/gtest.h>

namespace tl::test {
namespace {

using DocumentDefaults = SalesDocumentTest;

// An item never bought from the supplier (or sold to the customer) on a receipt or delivery
// starts at its purchase (sales) price, per the unit the line takes: A1 is bought by the box
// of 12. An order or quotation of an item never ordered or quoted for the partner starts at 0
// and 100%. Once priced there, the last price rules.
TEST_P(DocumentDefaults, AnItemNeverPricedStartsAtItsKindsDefault) {
    exec("update zl_hp set h_jia_ls_can=4.5");
    const struct {
        const char* window;
        const char* partner;
        const char* code;
        double price;
    } cases[] = {
        {"Tfrm_jxc_cg_rk_zhu", "G01-华东五金", "A1", 30},  {"Tfrm_jxc_cg_rk_zhu", "G01-华东五金", "A2", 2.5},
        {"Tfrm_jxc_xs_ck_zhu", "C01-东方商贸", "A2", 4.5}, {"Tfrm_jxc_cg_yd_zhu", "G01-华东五金", "A2", 0},
        {"Tfrm_jxc_xs_yd_zhu", "C01-东方商贸", "A2", 0},   {"Tfrm_jxc_xs_bj_zhu", "C01-东方商贸", "A1", 0},
    };
    for (const auto& c : cases) {
        closeWindow();
        openWindow(c.window);
        choose("combox_kid", c.partner);
        choose("combox_ckid", "一号仓库");
        run("Action_rowadd");
        typeAndEnter("h_code", c.code);
        EXPECT_DOUBLE_EQ(line(0, "jy_h_dj").toDouble(), c.price) << c.window << " " << c.code;
        EXPECT_DOUBLE_EQ(line(0, "zk_bl").toDouble(), 100) << c.window << " " << c.code;
    }

    closeWindow();
    openReceipt();
    fillHeader();
    addLine("A2", 4, 2);
    ASSERT_EQ(save(), "保存成功");
    closeWindow();
    openReceipt();
    fillHeader();
    run("Action_rowadd");
    typeAndEnter("h_code", "A2");
    EXPECT_DOUBLE_EQ(line(0, "jy_h_dj").toDouble(), 2);
}

// A unit chosen by the keyboard brings its ratio, so 20 boxes are 240 pieces; a unit the
// goods have no ratio for is refused rather than taken as one piece.
TEST_P(DocumentDefaults, AUnitKeepsItsRatioOrIsRefused) {
    const QString piece = scalar("select name from zl_h_jldw where autoid=1").toString();
    exec("update zl_hp_hj set kind='浮动比例'");  // a ratio the line carries, not the table
    openReceipt();
    fillHeader();
    addLine("A1", 20, 30);
    EXPECT_EQ(line(0, "jy_h_jldw"), "箱");
    typeAndEnter("jy_h_jldw", piece);
    enterIn("jy_h_sl");
    EXPECT_DOUBLE_EQ(line(0, "jy_h_bv").toDouble(), 1);
    EXPECT_DOUBLE_EQ(line(0, "h_sl").toDouble(), 20);
    typeAndEnter("jy_h_jldw", "箱");
    enterIn("jy_h_sl");
    EXPECT_DOUBLE_EQ(line(0, "jy_h_bv").toDouble(), 12);
    EXPECT_DOUBLE_EQ(line(0, "h_sl").toDouble(), 240);
    EXPECT_DOUBLE_EQ(line(0, "h_je").toDouble(), 600);
    ASSERT_EQ(save(), "保存成功");
    EXPECT_DOUBLE_EQ(scalar("select h_sl from jxc_cg_rk_mx where dh=?", {text("edit_dh")}).toDouble(), 240);

    addLine("A2", 20, 1);
    setLine("jy_h_jldw", "箱");
    EXPECT_EQ(save(), "A2的计量单位与货品没有换算关系，请重新选择");
}

// The order has no invoice type: the delivery keeps the one chosen and saves.
TEST_P(DocumentDefaults, ADeliveryTakingAnOrderKeepsWhatTheOrderDoesNotSet) {
    exec("insert into zl_tv (t_name, t_lv, bit_ru, bit_moren, bit_en, wid) values ('普通发票', 0, 0, 0, 1, 1)");
    enterDocument("Tfrm_jxc_xs_yd_zhu");
    ASSERT_EQ(save(), "保存成功");
    const QString order = text("edit_dh");
    exec("update jxc_xs_yd_zhu set tid=null where dh=?", {order});
    closeWindow();
    openWindow("Tfrm_jxc_xs_ck_zhu");
    choose("combox_kid", "C01-东方商贸");
    choose("combox_ckid", "一号仓库");
    choose("combox_tid", "普通发票");
    takeOverFrom(order);
    EXPECT_EQ(line(0, "old_dh"), order);
    EXPECT_EQ(text("combox_tid"), "普通发票");
    EXPECT_EQ(save(), "保存成功");
    EXPECT_EQ(
        scalar("select T.t_name from jxc_xs_ck_zhu Z join zl_tv T on T.autoid=Z.tid where Z.dh=?", {text("edit_dh")})
            .toString(),
        "普通发票");
}

TL_ENGINES(DocumentDefaults);

}  // namespace
}  // namespace tl::test
