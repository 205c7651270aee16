// 现款销售 and 现款销售退货 from a window showing a saved delivery or return: the
// settlement approves the document, records it in the receivable settlements and leaves
// the customer owing nothing; the delivery is refused while its stock is short.
#include "doccash/cash_dialog.h"
#include "sales_lists/sales_fixture.h"
#include "support/message_script_guard.h"
#include "support/modal_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tl::test {

using tl::doccash::CashDialog;

class SalesCash : public SalesTest {
protected:
    // A saved document of `kind` for C01: `quantity` of A1 at 20.
    QString saved(const QString& kind, double quantity) {
        const QString dh = number(kind);
        saveLine(kind, dh, {{"h_sl", quantity}, {"h_dj", 20}});
        return dh;
    }
    // Opens the window's cash dialog (by its kind's 现款 action) and presses 确定, answering its question with yes;
    // returns the messages shown.
    QStringList settle(const QString& caption, const QString& dueLabel) {
        QStringList messages;
        with_modal<CashDialog>([this] { run(w->kind().toolbar.cash.action.toUtf8().constData()); },
                               [&](CashDialog& d) {
                                   EXPECT_EQ(d.windowTitle(), caption);
                                   EXPECT_EQ(d.findChild<QLineEdit*>("Edit_k_caption")->text(), "C01-华东商贸");
                                   QStringList labels;
                                   for (const QLabel* label : d.findChildren<QLabel*>()) labels << label->text();
                                   EXPECT_TRUE(labels.contains(dueLabel)) << labels.join(' ').toStdString();
                                   ScriptedMessages script;
                                   script.answer(true);
                                   d.findChild<QPushButton*>("BitBtn1")->click();
                                   messages = script.texts();
                               });
        return messages;
    }
    // What the customer still owes by the receivables view.
    double owed() {
        return scalar("select coalesce(sum(qc_je + ys_je - ss_je - zk_je), 0) from va_xs_ssrep "
                      "where caption='C01-华东商贸'")
            .toDouble();
    }
    QString settlement(const QString& dh) {
        const QVariant count = scalar("select count(*) from jxc_xs_ss_mx where bit_xk=1 and yw_dh=?", {dh});
        const QVariant paid = scalar("select coalesce(sum(fk_je), 0) from jxc_xs_ss_mx where bit_xk=1 and yw_dh=?", {dh});
        return count.toString() + '/' + QString::number(paid.toDouble());
    }
};

TEST_P(SalesCash, ACashSaleAndItsCashReturnSettleAndApprove) {
    receive(10);
    const QString delivery = saved("jxc_xs_ck", 5);
    openDocument("jxc_xs_ck", delivery);
    EXPECT_EQ(settle("现款销售", "应收："), QStringList{"真的要现款结算吗？请确认数据是否正确"});
    EXPECT_EQ(w->doc_bit_en, 1);
    EXPECT_EQ(scalar("select bit_en from jxc_xs_ck_zhu where dh=?", {delivery}).toInt(), 1);
    EXPECT_EQ(scalar("select ws_je from jxc_xs_ck_zhu where dh=?", {delivery}).toDouble(), 0);
    EXPECT_EQ(settlement(delivery), "1/100");
    EXPECT_EQ(scalar("select count(*) from jxc_xs_ss_zhu where dh like 'SS%' and bit_en=1").toInt(), 1);
    EXPECT_EQ(owed(), 0);

    const QString salesReturn = saved("jxc_xs_th", 2);
    openDocument("jxc_xs_th", salesReturn);
    EXPECT_EQ(settle("现款销售退货", "应付："), QStringList{"真的要现款结算吗？请确认数据是否正确"});
    EXPECT_EQ(scalar("select bit_en from jxc_xs_th_zhu where dh=?", {salesReturn}).toInt(), 1);
    EXPECT_EQ(scalar("select ws_je from jxc_xs_th_zhu where dh=?", {salesReturn}).toDouble(), 0);
    EXPECT_EQ(settlement(salesReturn), "1/40");
    EXPECT_EQ(owed(), 0);
}

// Refused while the window's approval found a line short, and while the stock is short
// now; once the stock is there it settles without the document being shown again.
TEST_P(SalesCash, ACashSaleIsRefusedWhileItsStockIsShort) {
    receive(4);
    const QString delivery = saved("jxc_xs_ck", 5);
    openDocument("jxc_xs_ck", delivery);

    w->stock_short = true;  // as the window's approval leaves it
    EXPECT_EQ(settle("现款销售", "应收："),
              (QStringList{"真的要现款结算吗？请确认数据是否正确", "存在不够库存数量不够的信息，请检测后操作！"}));
    w->stock_short = false;  // as a change of the lines leaves it
    EXPECT_EQ(settle("现款销售", "应收："),
              (QStringList{"真的要现款结算吗？请确认数据是否正确", "存在库存不够的商品，请重新录入后再审核。"}));
    EXPECT_EQ(w->statusText(), "A1>无>一号仓库>4库存不够。   ");
    EXPECT_FALSE(w->stock_short) << "the dialog's finding is its own";
    EXPECT_EQ(settlement(delivery), "0/0");
    EXPECT_EQ(scalar("select bit_en from jxc_xs_ck_zhu where dh=?", {delivery}).toInt(), 0);

    receive(1);
    EXPECT_EQ(settle("现款销售", "应收："), QStringList{"真的要现款结算吗？请确认数据是否正确"});
    EXPECT_EQ(settlement(delivery), "1/100");
}

TL_ENGINES(SalesCash);

}  // namespace tl::test
