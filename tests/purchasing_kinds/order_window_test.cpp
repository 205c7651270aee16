// The purchase order driven as the operator drives it: the supplier fills the delivery
// address, a line of quantity 0 is saved, approval and reverse approval move nothing but
// the order's state, and the printed order shows its delivery fields.
#include "platform/db/value_text.h"
#include "purchasing_receipt/receipt_fixture.h"

#include <QDateTimeEdit>
#include <QLineEdit>

namespace tl::test {

// Two tests start from enterOrder; the one about a supplier without an address opens the window
// itself, as it needs another supplier and no lines.
class OrderWindow : public ReceiptTest {
protected:
    // A new order from G01 with A2, 3 at 4, and A1 not yet counted.
    void enterOrder() {
        openWindow("Tfrm_jxc_cg_yd_zhu");
        fillHeader();
        addLine("A2", 3, 4);
        // The second line gets only its code, without addLine, so no quantity is ever typed for
        // it.
        run("Action_rowadd");
        typeAndEnter("h_code", "A1");
    }
};

// Follows one order through its whole life: doc_bit_en goes to 1 on approval and back to 0 on
// reversal, and only then is the order deleted.
TEST_P(OrderWindow, NewOrderSavesApprovesReversesAndDeletesMovingNoStock) {
    enterOrder();
    EXPECT_EQ(text("edit_jh_dz"), "上海市江边路1号") << "the supplier's address";
    EXPECT_EQ(text("edit_tel"), "021-5555/13900000000");
    for (const char* absent : {"combox_tid", "tb_xk", "tb_xlh"}) EXPECT_EQ(w->findChild<QWidget*>(absent), nullptr) << absent;
    // Nine days ahead, so a stored date of today cannot pass for the one entered; the hour is
    // dropped when the two are compared.
    const QDate delivery = QDate::currentDate().addDays(9);
    w->findChild<QDateTimeEdit*>("dtp_jh_rq")->setDateTime(QDateTime(delivery, QTime(8, 0)));

    ASSERT_EQ(save(), "保存成功") << "no zero-quantity check on an order";
    const QString dh = text("edit_dh");
    EXPECT_TRUE(dh.startsWith("CD")) << dh.toStdString();
    EXPECT_EQ(scalar("select jh_dz from jxc_cg_yd_zhu where dh=?", {dh}).toString(), "上海市江边路1号");
    // Two lines: A2 with its quantity and A1 without one.
    EXPECT_EQ(scalar("select count(*) from jxc_cg_yd_mx where dh=?", {dh}).toInt(), 2);

    // The whole list of questions is compared, so an extra message fails as surely as a missing
    // one.
    EXPECT_EQ(approve(), QStringList{"真的要审核吗？请确认数据是否正确"});
    EXPECT_EQ(w->statusText(), "审核成功");
    EXPECT_EQ(w->doc_bit_en, 1);
    EXPECT_EQ(tl::db::valueDateTime(scalar("select jh_rq from jxc_cg_yd_zhu where dh=?", {dh})).date(), delivery)
        << "approval sends the delivery date";
    EXPECT_EQ(scalar("select count(*) from jxc_kucun").toInt(), 0);
    EXPECT_EQ(stock("A2"), 0);

    EXPECT_EQ(reverse(), QStringList{"真的要反审核吗？"}) << "no guard before the question";
    EXPECT_EQ(w->statusText(), "反审核成功");
    EXPECT_EQ(w->doc_bit_en, 0);

    remove();
    // Counted without the order's number, so a line left behind under any number would show.
    EXPECT_EQ(scalar("select count(*) from jxc_cg_yd_zhu").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from jxc_cg_yd_mx").toInt(), 0);
}

TEST_P(OrderWindow, ASupplierWithoutAddressEmptiesTheDeliveryAddress) {
    exec("insert into zl_qy_gys (K_code, K_name, caption, qyid) values ('G02', '无址', 'G02-无址', 1)");
    openWindow("Tfrm_jxc_cg_yd_zhu");
    // Typed before the supplier is chosen, so that an empty field afterwards proves the choice
    // cleared it rather than that it was never filled.
    w->findChild<QLineEdit*>("edit_jh_dz")->setText("手填地址");
    choose("combox_kid", "G02-无址");
    EXPECT_TRUE(text("edit_jh_dz").isEmpty());
}

TEST_P(OrderWindow, PrintedOrderShowsDeliveryFieldsAndLines) {
    enterOrder();
    // Saved before printing, and the number looked for on paper is read from the window
    // afterwards. The delivery date is checked by its label alone, since this test sets none.
    ASSERT_EQ(save(), "保存成功");
    const QString printed = printedText();
    for (const QString& shown : {text("edit_dh"), QStringLiteral("采购订单"), QStringLiteral("交货地址：上海市江边路1号"),
                                 QStringLiteral("交货日期："), QStringLiteral("平垫圈"), QStringLiteral("六角螺栓")})
        EXPECT_TRUE(printed.contains(shown)) << shown.toStdString() << "\n" << printed.toStdString();
}

TL_ENGINES(OrderWindow);

}  // namespace tl::test
