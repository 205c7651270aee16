// The purchase chain as the operator walks it: an order typed in boxes, received in two
// parts through the order picker (its menu item, a double click on the order, 确定), then
// partly returned through the receipt picker; what each source still offers after every
// approval, reverse approval and deletion, and the figures printed and exported.
#include "doclist/document_list_window.h"
#include "doclist/document_lists.h"
#include "platform/db/dataset.h"
#include "platform/db/value_text.h"
#include "platform/ui/data_grid.h"
#include "platform_xlsx/exported_workbook.h"
#include "purchasing/purchase_receipt_window.h"
#include "purchasing_pickcash/pickcash_fixture.h"
#include "shell/window_openers.h"
#include "support/documents/source_picking.h"

namespace tl::test {

class OrderChain : public PickCashTest {
protected:
    OpenQuantities pick(const QString& menuItem, const QString& take = {}) { return pick_source(*w, menuItem, take); }

    double kept(const QString& table, const QString& dh) {
        return tl::db::valueDouble(scalar("select sum(old_sl) from " + table + " where dh=?", {dh}));
    }

    // A new document of `windowClass` taking over `source` through `menuItem`, `boxes`
    // typed as its quantity, saved and approved; its number.
    QString takeOver(const char* windowClass, const QString& menuItem, const QString& source, double boxes) {
        openWindow(windowClass);
        fillHeader();
        pick(menuItem, source);
        EXPECT_EQ(w->grid()->dataset()->recordCount(), 1);
        EXPECT_EQ(line(0, "old_dh"), source);
        EXPECT_EQ(line(0, "jy_h_jldw"), "箱") << "the source's unit comes along";
        EXPECT_DOUBLE_EQ(line(0, "jy_h_dj").toDouble(), 24) << "and its price per box";
        typeAndEnter("jy_h_sl", QString::number(boxes));
        EXPECT_DOUBLE_EQ(line(0, "h_sl").toDouble(), boxes * 12);
        EXPECT_DOUBLE_EQ(line(0, "h_je").toDouble(), boxes * 24);
        EXPECT_EQ(save(), "保存成功");
        approve();
        EXPECT_EQ(w->statusText(), "审核成功");
        return text("edit_dh");
    }
};

TEST_P(OrderChain, OrderReceivedInTwoPartsAndPartlyReturned) {
    openWindow("Tfrm_jxc_cg_yd_zhu");
    fillHeader();
    run("Action_rowadd");
    typeAndEnter("h_code", "A1");
    ASSERT_EQ(line(0, "jy_h_jldw"), "箱");
    typeAndEnter("jy_h_sl", "2");
    typeAndEnter("jy_h_dj", "24");
    ASSERT_EQ(save(), "保存成功");
    const QString order = text("edit_dh");
    approve();
    ASSERT_EQ(w->statusText(), "审核成功");
    closeWindow();

    const QString first = takeOver("Tfrm_jxc_cg_rk_zhu", "选择订单", order, 1.5);
    EXPECT_EQ(stock("A1"), 18);
    EXPECT_EQ(kept("jxc_cg_yd_mx", order), 18);
    run("Action_add");
    fillHeader();
    EXPECT_EQ(pick("选择订单"), (OpenQuantities{{order, {6, 0.5}}}));
    closeWindow();

    const QString second = takeOver("Tfrm_jxc_cg_rk_zhu", "选择订单", order, 0.5);
    EXPECT_EQ(stock("A1"), 24);
    EXPECT_EQ(kept("jxc_cg_yd_mx", order), 24);
    EXPECT_TRUE(pick("选择订单").isEmpty());
    reverse();
    EXPECT_EQ(w->statusText(), "反审核成功");
    EXPECT_EQ(kept("jxc_cg_yd_mx", order), 18);
    EXPECT_EQ(pick("选择订单"), (OpenQuantities{{order, {6, 0.5}}}));
    approve();
    closeWindow();

    const QString back = takeOver("Tfrm_jxc_cg_th_zhu", "选择入库单", first, 0.5);
    EXPECT_EQ(stock("A1"), 18);
    EXPECT_EQ(kept("jxc_cg_rk_mx", first), 6);
    EXPECT_EQ(kept("jxc_cg_yd_mx", order), 24) << "a return leaves the order as received";
    run("Action_add");
    fillHeader();
    EXPECT_EQ(pick("选择入库单"), (OpenQuantities{{first, {12, 1}}, {second, {6, 0.5}}}));
    showDocument(back);
    reverse();
    EXPECT_EQ(w->statusText(), "反审核成功");
    EXPECT_EQ(kept("jxc_cg_rk_mx", first), 0);
    EXPECT_EQ(stock("A1"), 24);
    remove();
    EXPECT_EQ(scalar("select count(*) from jxc_cg_th_mx").toInt(), 0);
    EXPECT_EQ(kept("jxc_cg_rk_mx", first), 0);
}

// A receipt that took 1.5 of an order's 2 boxes, reopened from its list: every figure as
// it was saved, in boxes; its print and its workbook show them so.
TEST_P(OrderChain, APulledReceiptReopensPrintsAndExportsAsSaved) {
    order("CD0001", 24);
    exec(
        "update jxc_cg_yd_mx set jy_hjid=(select autoid from zl_h_jldw where name='箱'), jy_h_bv=12, jy_h_sl=2, "
        "jy_h_dj=24");
    const QString receipt = takeOver("Tfrm_jxc_cg_rk_zhu", "选择订单", "CD0001", 1.5);
    closeWindow();

    tl::shell::open_registered_window("Tfrm_jxc_cg_rk_select", nullptr);
    tl::doclist::DocumentListWindow* list = tl::doclist::document_list("Tfrm_jxc_cg_rk_select");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->grid()->dataset()->recordCount(), 1);
    EXPECT_DOUBLE_EQ(list->grid()->dataset()->field("h_je").asDouble(), 36);
    list->actions()->run("Action_ok");
    w = tl::purchasing::frm_jxc_cg_rk_zhu.data();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(text("edit_dh"), receipt);
    ASSERT_EQ(w->grid()->dataset()->recordCount(), 1);
    const std::pair<const char*, const char*> saved[] = {{"jy_h_jldw", "箱"}, {"jy_h_sl", "1.5"}, {"jy_h_dj", "24"},
                                                         {"h_sl", "18"},      {"h_dj", "2"},      {"h_je", "36"},
                                                         {"old_dh", "CD0001"}};
    for (const auto& [field, value] : saved) EXPECT_EQ(line(0, field), value) << field;

    const QString printed = printedText();
    for (const char* shown : {"箱", "1.5", "24.00", "36.00"})
        EXPECT_TRUE(printed.contains(shown)) << shown << "\n" << printed.toStdString();
    const auto sheet = tl::xlsx::test::exported_first_sheet([this] { run("Action_excel"); });
    ASSERT_TRUE(sheet.error.isEmpty()) << sheet.error.toStdString();
    const tl::ui::DataGrid& grid = *w->grid();
    for (const char* field : {"jy_h_sl", "jy_h_dj", "h_je"}) {
        const QString ref = tl::xlsx::test::column_letters(w->columnOf(field)) + "2";
        EXPECT_EQ(sheet.cells.value(ref), grid.model()->index(0, w->columnOf(field)).data().toString()) << field;
    }
}

TL_ENGINES(OrderChain);

}  // namespace tl::test
