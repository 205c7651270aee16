// The purchase return driven as the operator drives it: a receipt taken over through
// Edit_old_dh, the stock check of approval (one entry per short line, stock_short set
// until the lines change), the issue from stock and the printed return.
#include "doccash/cash_dialog.h"
#include "platform/db/dataset.h"
#include "platform/ui/data_grid.h"
#include "purchasing_receipt/receipt_fixture.h"
#include "support/message_script_guard.h"
#include "support/modal_dialog.h"

#include <QPushButton>

#include <QLineEdit>

namespace tl::test {

class ReturnWindow : public ReceiptTest {
protected:
    // An approved receipt of 5 A2 at 3 with the invoice number FP-88; the window closed.
    QString approvedReceipt() {
        openReceipt();
        fillHeader();
        w->findChild<QLineEdit*>("edit_fp_no")->setText("FP-88");
        addLine("A2", 5, 3);
        run("Action_save");
        const QString dh = text("edit_dh");
        approve();
        EXPECT_EQ(w->statusText(), "审核成功");
        closeWindow();
        return dh;
    }

    // A new return that took over `receipt` as the receipt picker hands it over.
    void takeOver(const QString& receipt) {
        openWindow("Tfrm_jxc_cg_th_zhu");
        choose("combox_kid", "G01-华东五金");
        takeOverFrom(receipt);
    }
};

TEST_P(ReturnWindow, TakenOverReceiptIsSavedAsAReturnOfItsLines) {
    const QString receipt = approvedReceipt();
    takeOver(receipt);
    ASSERT_EQ(w->grid()->dataset()->recordCount(), 1);
    EXPECT_EQ(line(0, "old_dh"), receipt);
    EXPECT_EQ(text("edit_fp_no"), "FP-88") << "the receipt's invoice number comes along";
    EXPECT_TRUE(text("edit_dh").isEmpty());

    ASSERT_EQ(save(), "保存成功");
    const QString dh = text("edit_dh");
    EXPECT_TRUE(dh.startsWith("CT")) << dh.toStdString();
    EXPECT_EQ(scalar("select count(*) from jxc_cg_th_mx T join jxc_cg_rk_mx R on R.orderid = T.orderid1 and "
                     "R.dh = T.old_dh where T.dh = ?",
                     {dh})
                  .toInt(),
              1)
        << "the return's line names the receipt's line";
    EXPECT_EQ(scalar("select fp_no from jxc_cg_th_zhu where dh=?", {dh}).toString(), "FP-88");
}

// 5 in stock: a return of 5 and 2 more of the same item lists both lines; a change of
// the lines clears stock_short, and the corrected return is approved and issued.
TEST_P(ReturnWindow, ApprovalBeyondTheStockListsEveryShortLineUntilTheLinesChange) {
    const QString receipt = approvedReceipt();
    takeOver(receipt);
    addLine("A2", 2, 3);
    ASSERT_EQ(save(), "保存成功");

    EXPECT_EQ(approve(), (QStringList{"真的要审核吗？请确认数据是否正确", "存在库存不够的商品，请重新录入后再审核。"}));
    const QString shortLine = QStringLiteral("A2>无>一号仓库>5库存不够。   ");
    EXPECT_EQ(w->statusText(), shortLine + shortLine);
    EXPECT_TRUE(w->stock_short);
    EXPECT_EQ(w->doc_bit_en, 0);
    EXPECT_EQ(stock("A2"), 5);

    w->grid()->dataset()->moveTo(1);
    setLine("jy_h_sl", 1);
    EXPECT_FALSE(w->stock_short) << "an edited line";
    approve();
    EXPECT_TRUE(w->stock_short) << "5 and 1 are still more than 5";
    w->grid()->dataset()->moveTo(1);
    run("Action_rowdel");
    EXPECT_FALSE(w->stock_short) << "a deleted line";

    EXPECT_EQ(approve(), QStringList{"真的要审核吗？请确认数据是否正确"});
    EXPECT_EQ(w->statusText(), "审核成功");
    EXPECT_EQ(stock("A2"), 0);
    EXPECT_EQ(scalar("select old_sl from jxc_cg_rk_mx where dh=?", {receipt}).toDouble(), 5);
}

// 现款退货 checks the stock as it stands when 确定 is pressed: refused with the short lines
// listed, then settled once the extra line is gone, without showing the return again.
TEST_P(ReturnWindow, CashReturnSettlesOnceTheLinesFitTheStock) {
    takeOver(approvedReceipt());
    addLine("A2", 1, 3);
    ASSERT_EQ(save(), "保存成功");
    const auto settle = [this] {
        QStringList shown;
        with_modal<tl::doccash::CashDialog>([this] { run("Action_xk"); }, [&](tl::doccash::CashDialog& d) {
            EXPECT_EQ(d.windowTitle(), "现款退货");
            ScriptedMessages script;
            script.answer(true);
            d.findChild<QPushButton*>("BitBtn1")->click();
            shown = script.texts();
        });
        return shown;
    };
    EXPECT_EQ(settle(), (QStringList{"真的要现款结算吗？请确认数据是否正确", "存在库存不够的商品，请重新录入后再审核。"}));
    EXPECT_EQ(w->statusText(), QStringLiteral("A2>无>一号仓库>5库存不够。   ").repeated(2));
    EXPECT_EQ(w->doc_bit_en, 0);

    w->grid()->dataset()->moveTo(1);
    run("Action_rowdel");
    EXPECT_EQ(settle(), QStringList{"真的要现款结算吗？请确认数据是否正确"});
    EXPECT_EQ(w->doc_bit_en, 1);
    EXPECT_EQ(stock("A2"), 0);
    EXPECT_EQ(scalar("select count(*) from jxc_cg_yy_mx where bit_xk=1 and yw_dh=?", {text("edit_dh")}).toInt(), 1);
}

TEST_P(ReturnWindow, PrintedReturnShowsInvoiceNumberAndLines) {
    takeOver(approvedReceipt());
    ASSERT_EQ(save(), "保存成功");
    const QString printed = printedText();
    for (const QString& shown : {text("edit_dh"), QStringLiteral("采购退货单"), QStringLiteral("票号：FP-88"),
                                 QStringLiteral("收款日期："), QStringLiteral("平垫圈"), QStringLiteral("15.00")})
        EXPECT_TRUE(printed.contains(shown)) << shown.toStdString() << "\n" << printed.toStdString();
}

TL_ENGINES(ReturnWindow);

}  // namespace tl::test
