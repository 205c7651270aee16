// The sales order driven as the operator drives it: the customer fills contact, telephone
// and delivery address; approval stores the delivery date and takes the approval time from
// the clock; a delivery taking the order over counts what it took on the order's line.
#include "platform/db/procedures.h"
#include "platform/db/value_text.h"
#include "sales_orders/sales_fixture.h"
#include "server/sales/sales_kinds.h"
#include "shell/dm.h"
#include "shell/sign_in_context.h"

#include <QDateTimeEdit>

namespace tl::test {

namespace {

tl::db::Connection& conn() { return *tl::shell::DM->adoc_main; }

}  // namespace

// The order itself is typed in its window, while the delivery that takes it over is made by
// calling the database procedures directly, without a delivery window.
class SalesOrderWindow : public SalesDocumentTest {
protected:
    // A delivery of `quantity` of the order line `orderid` of `order` (goods not counted in
    // stock), saved and approved through the server's procedures.
    QString deliver(const QString& order, qint64 orderid, double quantity) {
        const QString rq = QStringLiteral("2024-05-02 10:00:00");
        const QVariant customer = scalar("select kid from jxc_xs_yd_zhu where dh=?", {order});
        // The number has to come first: the line save, the approval and any later reverse approval
        // all find the delivery by it.
        const QString dh = tl::db::valueText(
            tl::db::call(conn(), "jxc_xs_ck_zhu_dh",
                         {customer, rq, tl::shell::cur_wid.toLongLong(), tl::shell::cur_uid.toLongLong(), "XC"})
                .output("dh"));
        // Goods, warehouse and the other line keys are copied from the order line, so the delivery
        // matches what was ordered. old_dh and orderid1 are the link back to the order and its
        // line. Both quantities are the same number, so no unit conversion comes into it.
        const QVariantMap line = {
            {"dh", dh},
            {"ckid", scalar("select ckid from jxc_xs_yd_mx where orderid=?", {orderid})},
            {"hid", scalar("select hid from jxc_xs_yd_mx where orderid=?", {orderid})},
            {"hkid", scalar("select hkid from jxc_xs_yd_mx where orderid=?", {orderid})},
            {"jy_hjid", scalar("select jy_hjid from jxc_xs_yd_mx where orderid=?", {orderid})},
            {"bmid", scalar("select bmid from jxc_xs_yd_mx where orderid=?", {orderid})},
            {"sellid", scalar("select sellid from jxc_xs_yd_mx where orderid=?", {orderid})},
            {"h_sl", quantity},
            {"jy_h_sl", quantity},
            {"rq", rq},
            {"fk_rq", rq},
            {"kid", customer},
            {"tid", scalar("select autoid from zl_tv")},
            {"old_dh", order},
            {"orderid1", orderid},
        };
        QVariantList args;
        // The procedure takes its arguments by position, so they are built in the order of
        // saveFields and looked up by name. A field with no entry in the map gets an empty string
        // if it is a DateTime and 0 otherwise; a map key that matches no field is silently left
        // out.
        for (const auto& f : tl::server::sales::sales_delivery().saveFields)
            args << line.value(f.name, f.type == tl::server::documents::FieldType::DateTime ? QVariant(QString()) : 0);
        tl::db::call(conn(), "jxc_xs_ck_save", args);
        // Approval is given only the document's number and no lines, so the line must already be
        // stored when it runs.
        tl::db::call(conn(), "jxc_xs_ck_zhu_en", {dh, tl::shell::cur_uid.toLongLong(), rq, 0});
        return dh;
    }
};

// One order goes through its whole life here, and each stage checks what the one before left in
// the database, so the steps cannot be reordered.
TEST_P(SalesOrderWindow, NewOrderSavesApprovesReversesAndDeletes) {
    enterDocument("Tfrm_jxc_xs_yd_zhu");
    EXPECT_EQ(text("edit_lxr"), "王五");
    EXPECT_EQ(text("edit_tel"), "010-6666/13800000000");
    EXPECT_EQ(text("edit_jh_dz"), "北京市长街2号");
    for (const char* absent : {"combox_tid", "tb_xk", "tb_xlh"})
        EXPECT_EQ(w->findChild<QWidget*>(absent), nullptr) << absent;
    // Nine days ahead lies well outside the one-minute window allowed for the approval time below,
    // so the two dates cannot be mistaken for each other.
    const QDateTime delivery(QDate::currentDate().addDays(9), QTime(8, 0));
    w->findChild<QDateTimeEdit*>("dtp_jh_rq")->setDateTime(delivery);

    ASSERT_EQ(save(), "保存成功");
    const QString dh = text("edit_dh");
    EXPECT_TRUE(dh.startsWith("XD")) << dh.toStdString();
    EXPECT_EQ(scalar("select jh_dz from jxc_xs_yd_zhu where dh=?", {dh}).toString(), "北京市长街2号");
    EXPECT_EQ(storedCodes("jxc_xs_yd_mx", dh), (QStringList{"A2", "A1"}));
    // Both lines count: 3 × 4 for A2 plus 2 × 5 for A1 gives 22.
    EXPECT_EQ(tl::db::valueDouble(scalar("select ys_je from jxc_xs_yd_zhu where dh=?", {dh})), 22);

    // A minute of slack on either side keeps the comparison from failing when the stored time is
    // cut to whole seconds or the clocks differ slightly.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-60);
    EXPECT_EQ(approve(), QStringList{"真的要审核吗？请确认数据是否正确"});
    EXPECT_EQ(w->statusText(), "审核成功");
    EXPECT_EQ(w->doc_bit_en, 1);
    // Only the day is compared; the 8:00 set above is not checked.
    EXPECT_EQ(tl::db::valueDateTime(scalar("select jh_rq from jxc_xs_yd_zhu where dh=?", {dh})).date(), delivery.date())
        << "approval stores the delivery date";
    const QDateTime approved = tl::db::valueDateTime(scalar("select shrq from jxc_xs_yd_zhu where dh=?", {dh}));
    EXPECT_GE(approved, before) << "the approval time is the clock's, not the delivery date";
    EXPECT_LE(approved, QDateTime::currentDateTime().addSecs(60));
    // Approving an order books no stock batch. The count covers the whole table, so it relies on
    // the fixture starting without any batch.
    EXPECT_EQ(scalar("select count(*) from jxc_kucun").toInt(), 0);

    EXPECT_EQ(reverse(), QStringList{"真的要反审核吗？请确认数据是否正确"});
    EXPECT_EQ(w->statusText(), "反审核成功");
    EXPECT_EQ(scalar("select bit_en from jxc_xs_yd_zhu where dh=?", {dh}).toInt(), 0);
    // The approval time must be cleared, not merely left behind beside a bit_en of 0.
    EXPECT_TRUE(scalar("select shrq from jxc_xs_yd_zhu where dh=?", {dh}).isNull());

    remove();
    EXPECT_EQ(scalar("select count(*) from jxc_xs_yd_zhu").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from jxc_xs_yd_mx").toInt(), 0);
}

TEST_P(SalesOrderWindow, ADeliveryCountsWhatItTookOnTheOrderLine) {
    exec("update zl_hp set bit_sell=1");  // no stock needed for the delivery
    enterDocument("Tfrm_jxc_xs_yd_zhu");
    ASSERT_EQ(save(), "保存成功");
    const QString order = text("edit_dh");
    // The lowest autoid is the line typed first, A2 with 3 ordered, so the delivery of 2 below is
    // a partial one.
    const qint64 orderid = scalar("select orderid from jxc_xs_yd_mx where dh=? order by autoid", {order}).toLongLong();

    const QString delivery = deliver(order, orderid, 2);
    // Queries again on each call, so the same check serves before and after the reverse approval.
    const auto delivered = [&] {
        return tl::db::valueDouble(scalar("select old_sl from jxc_xs_yd_mx where orderid=?", {orderid}));
    };
    EXPECT_EQ(delivered(), 2);
    EXPECT_EQ(scalar("select orderid1 from jxc_xs_ck_mx where dh=?", {delivery}).toLongLong(), orderid);
    // Reversing the delivery takes its 2 off the order line again, from 2 back to 0.
    tl::db::call(conn(), "jxc_xs_ck_zhu_en_f", {delivery, tl::shell::cur_uid.toLongLong(), "2024-05-02 11:00:00"});
    EXPECT_EQ(delivered(), 0);
}

// The order is printed after saving alone, without approval. A failed check prints the whole text,
// which shows whether a label or its value is missing.
TEST_P(SalesOrderWindow, PrintedOrderShowsCustomerDeliveryFieldsAndLines) {
    enterDocument("Tfrm_jxc_xs_yd_zhu");
    ASSERT_EQ(save(), "保存成功");
    const QString printed = printedText();
    for (const QString& shown :
         {text("edit_dh"), QStringLiteral("销售订单"), QStringLiteral("客户：东方商贸"),
          QStringLiteral("交货地址：北京市长街2号"), QStringLiteral("平垫圈"), QStringLiteral("六角螺栓")})
        EXPECT_TRUE(printed.contains(shown)) << shown.toStdString() << "\n" << printed.toStdString();
}

TL_ENGINES(SalesOrderWindow);

}  // namespace tl::test
