// Size-colour goods along the sales documents, each driven in its window and its quantity
// typed in its matrix: received by a purchase receipt, delivered (a cell beyond its stock
// refused), reversed and delivered again, brought back by a return taken over from the
// delivery; the cells' stock after each step, and each line's unit, price and quantity as
// stored and shown again.
#include "platform/db/dataset.h"
#include "platform/ui/data_grid.h"
#include "sales_delivery/delivery_window_fixture.h"
#include "sizecolour/size_colour_steps.h"

#include <gtest/gtest.h>

namespace tl::test {

using namespace size_colour;
using tl::sizecolour::SizeColourDialog;

class SalesSizeColour : public DeliveryWindowTest {
protected:
    void SetUp() override {
        DeliveryWindowTest::SetUp();
        if (IsSkipped()) return;
        copy_beside_program("rep/JXC_XS_TH.frf");
        copy_beside_program("set/jxc_xs_th.ini");
        keepBySizeAndColour("A1");
        exec("update zl_hp_hj set bit_xs = 1");  // A1 is sold in boxes of 12 too
    }
    void TearDown() override {
        closeWindow();
        dropDataModule();
        DeliveryWindowTest::TearDown();
    }

    // A new line of A1 at `price` in `unit`, its quantity given by the matrix's cells
    // ({colour, size, quantity}) and confirmed; the dialog's red text.
    QString matrixLine(const char* dialogClass, const QString& unit, const QString& price,
                       const QVector<std::tuple<QString, QString, QString>>& cells) {
        run("Action_rowadd");
        typeAndEnter("h_code", "A1");
        typeAndEnter("jy_h_jldw", unit);
        typeAndEnter("jy_h_dj", price);
        QString red;
        withMatrix(w, dialogClass, [&](SizeColourDialog& d) {
            for (const auto& [colour, size, quantity] : cells) type(d, colour, size, quantity);
            confirmCells(d);
            red = error(d);
        });
        return red;
    }
    // "unit quantity price amount" of each line as the window shows it.
    QString lines() const {
        QStringList out;
        for (int row = 0; row < w->grid()->dataset()->recordCount(); ++row)
            out << line(row, "jy_h_jldw") + " " + QString::number(line(row, "jy_h_sl").toDouble()) + " " +
                       QString::number(line(row, "jy_h_dj").toDouble()) + " " +
                       QString::number(line(row, "h_je").toDouble());
        return out.join(", ");
    }
};

TEST_P(SalesSizeColour, CellsGoOutAndComeBackWithTheirLines) {
    openReceipt();
    fillHeader();
    EXPECT_EQ(matrixLine("Tfrm_jxc_cg_rk_cc", "个", "5", {{"红", "M", "3"}, {"蓝", "L", "2"}}), "");
    ASSERT_EQ(save(), "保存成功");
    approve();
    ASSERT_EQ(w->doc_bit_en, 1) << w->statusText().toStdString();
    EXPECT_EQ(cellStock("A1"), "红M3,蓝L2");
    closeWindow();

    openDelivery();
    EXPECT_EQ(matrixLine("Tfrm_jxc_xs_ck_cc", "个", "20", {{"红", "M", "2"}}), "");
    EXPECT_EQ(lines(), "个 2 20 40");
    ASSERT_EQ(save(), "保存成功");
    const QString delivery = text("edit_dh");
    EXPECT_EQ(cells("jxc_xs_ck_cc", delivery), "红M2");
    approve();
    ASSERT_EQ(w->doc_bit_en, 1) << w->statusText().toStdString();
    EXPECT_EQ(cellStock("A1"), "红M1,蓝L2");
    reverse();
    ASSERT_EQ(w->doc_bit_en, 0) << w->statusText().toStdString();
    EXPECT_EQ(cellStock("A1"), "红M3,蓝L2");
    approve();
    ASSERT_EQ(w->doc_bit_en, 1) << w->statusText().toStdString();
    closeWindow();
    openDelivery();
    showDocument(delivery);
    EXPECT_EQ(lines(), "个 2 20 40");

    // more of a cell than its stock: said in the matrix, nothing stored
    closeWindow();
    openDelivery();
    EXPECT_EQ(matrixLine("Tfrm_jxc_xs_ck_cc", "个", "20", {{"蓝", "L", "5"}}), "//蓝L库存:2");
    EXPECT_EQ(scalar("select count(*) from jxc_xs_ck_cc where dh <> ?", {delivery}).toInt(), 0);
    closeWindow();

    // one 红M back, on a return taken over from the delivery
    openWindow("Tfrm_jxc_xs_th_zhu");
    choose("combox_kid", kCustomer);
    choose("combox_ckid", "一号仓库");
    takeOverFrom(delivery);
    ASSERT_EQ(w->grid()->dataset()->recordCount(), 1);
    withMatrix(w, "Tfrm_jxc_xs_th_cc", [](SizeColourDialog& d) {
        type(d, "红", "M", "1");
        confirmCells(d);
    });
    EXPECT_EQ(lines(), "个 1 20 20");
    ASSERT_EQ(save(), "保存成功");
    approve();
    ASSERT_EQ(w->doc_bit_en, 1) << w->statusText().toStdString();
    EXPECT_EQ(cellStock("A1"), "红M2,蓝L2");
    const QString salesReturn = text("edit_dh");
    closeWindow();
    openWindow("Tfrm_jxc_xs_th_zhu");
    showDocument(salesReturn);
    EXPECT_EQ(lines(), "个 1 20 20");
}

// A box of twelve: the matrix counts pieces, as the cells' stock and the approval do, and
// the line the boxes they make.
TEST_P(SalesSizeColour, ALineInBoxesIsApprovedWithItsCells) {
    openReceipt();
    fillHeader();
    EXPECT_EQ(matrixLine("Tfrm_jxc_cg_rk_cc", "个", "5", {{"红", "M", "24"}}), "");
    ASSERT_EQ(save(), "保存成功");
    approve();
    ASSERT_EQ(w->doc_bit_en, 1) << w->statusText().toStdString();
    closeWindow();

    // 13 pieces are no quantity of boxes the line keeps: refused, nothing stored
    openDelivery();
    matrixLine("Tfrm_jxc_xs_ck_cc", "箱", "240", {{"红", "M", "13"}});
    EXPECT_TRUE(w->statusText().startsWith("保存失败：“数量”")) << w->statusText().toStdString();
    EXPECT_EQ(scalar("select count(*) from jxc_xs_ck_cc").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from jxc_xs_ck_mx").toInt(), 0);
    closeWindow();
    openDelivery();
    EXPECT_EQ(matrixLine("Tfrm_jxc_xs_ck_cc", "箱", "240", {{"红", "M", "12"}}), "");
    EXPECT_EQ(lines(), "箱 1 240 240");
    ASSERT_EQ(save(), "保存成功");
    // the stored line's matrix again, stored in place with the line
    withMatrix(w, "Tfrm_jxc_xs_ck_cc", [](SizeColourDialog& d) {
        EXPECT_EQ(cell(d, "红", "M"), "12");
        type(d, "红", "M", "24");
        confirmCells(d);
    });
    EXPECT_EQ(lines(), "箱 2 240 480");
    EXPECT_EQ(scalar("select h_sl from jxc_xs_ck_mx").toDouble(), 24);
    approve();
    EXPECT_EQ(w->doc_bit_en, 1) << w->statusText().toStdString();
    EXPECT_EQ(cellStock("A1"), "");
    EXPECT_EQ(stock("A1"), 0);
}

// A stored line's cells all set to 0: its save refuses a quantity of 0, so the matrix stays
// open saying why, and the line and its cells stay as stored.
TEST_P(SalesSizeColour, AStoredLineIsNotConfirmedDownToNothing) {
    exec("insert into jxc_kucun_cc (hid, ckid, hkid, colorid, chimaid, sl, doc_kind, dh, mxid) select H.autoid, C.autoid, "
         "K.autoid, R.autoid, M.autoid, 5, 'test', 'T1', 0 from zl_hp H, zl_ck C, zl_hk K, zl_color R, zl_chima M "
         "where H.h_code = 'A1' and C.name = '一号仓库' and K.name = '无' and R.name = '红' and M.name = 'M'");
    openDelivery();
    EXPECT_EQ(matrixLine("Tfrm_jxc_xs_ck_cc", "个", "20", {{"红", "M", "2"}}), "");
    ASSERT_EQ(save(), "保存成功");
    withMatrix(w, "Tfrm_jxc_xs_ck_cc", [](SizeColourDialog& d) {
        type(d, "红", "M", "0");
        confirmCells(d);
        EXPECT_TRUE(d.isVisible());
    });
    EXPECT_EQ(w->statusText(), "不能录入数量为0的货品，请重新录入");
    EXPECT_EQ(lines(), "个 2 20 40");
    EXPECT_EQ(scalar("select h_sl from jxc_xs_ck_mx").toDouble(), 2);
    EXPECT_EQ(scalar("select h_je from jxc_xs_ck_mx").toDouble(), 40);
    EXPECT_EQ(cells("jxc_xs_ck_cc", text("edit_dh")), "红M2");
}

// A return saves a line of 0 from its matrix as from its 保存: a new line typed at 0, and a
// stored line whose cells all went back to 0, each stored at 0 without its cells.
TEST_P(SalesSizeColour, AReturnLineOfNothingIsSavedFromTheMatrix) {
    openWindow("Tfrm_jxc_xs_th_zhu");
    choose("combox_kid", kCustomer);
    choose("combox_ckid", "一号仓库");
    EXPECT_EQ(matrixLine("Tfrm_jxc_xs_th_cc", "个", "20", {{"红", "M", "0"}}), "");
    EXPECT_EQ(w->statusText(), "保存成功");
    EXPECT_EQ(matrixLine("Tfrm_jxc_xs_th_cc", "个", "20", {{"红", "M", "2"}}), "");
    ASSERT_EQ(save(), "保存成功");
    withMatrix(w, "Tfrm_jxc_xs_th_cc", [](SizeColourDialog& d) {
        type(d, "红", "M", "0");
        confirmCells(d);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(lines(), "个 0 20 0, 个 0 20 0");
    EXPECT_EQ(scalar("select count(*) from jxc_xs_th_mx where h_sl = 0 and h_je = 0").toInt(), 2);
    EXPECT_EQ(cells("jxc_xs_th_cc", text("edit_dh")), "");
}

// A line given 红M 2 and then changed to A2, which no size or colour keeps: the cells left
// from A1 are none of A2's, and the delivery goes out without them.
TEST_P(SalesSizeColour, CellsOfGoodsTheLineNoLongerNamesStayOut) {
    stockIn("A2", 5, 1);
    exec(
        "insert into jxc_kucun_cc (hid, ckid, hkid, colorid, chimaid, sl, doc_kind, dh, mxid) select H.autoid, "
        "C.autoid, "
        "K.autoid, R.autoid, M.autoid, 2, 'test', 'T1', 0 from zl_hp H, zl_ck C, zl_hk K, zl_color R, zl_chima M "
        "where H.h_code = 'A1' and C.name = '一号仓库' and K.name = '无' and R.name = '红' and M.name = 'M'");
    openDelivery();
    EXPECT_EQ(matrixLine("Tfrm_jxc_xs_ck_cc", "个", "20", {{"红", "M", "2"}}), "");
    ASSERT_EQ(save(), "保存成功");
    typeAndEnter("h_code", "A2");
    typeAndEnter("jy_h_sl", "2");
    ASSERT_EQ(save(), "保存成功");
    approve();
    EXPECT_EQ(w->doc_bit_en, 1) << w->statusText().toStdString();
    EXPECT_EQ(cellStock("A1"), "红M2");
    EXPECT_EQ(stock("A2"), 3);
}

TL_ENGINES(SalesSizeColour);

}  // namespace tl::test
