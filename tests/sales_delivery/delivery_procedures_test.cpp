// The sales delivery's procedures as its window calls them: the issue first in first out
// or from the named batch with the cost it consumed, the refused shortage, the receivable
// and the member points following approval, and the order lines it delivers.
#include "sales_delivery/delivery_procedures_fixture.h"

namespace tl::test {

// Receipts of 2 @ 5 and 3 @ 6: a delivery of 4 takes the older batch first and costs 22;
// reverse approval gives both batches back. The customer owes the delivery's ys_je while
// it is approved.
TEST_P(DeliveryProcedures, DeliveryIssuesTheOldestBatchesFirstAtTheirCost) {
    posted({{tea, 2, 10}});
    posted({{tea, 3, 18}});
    const QString dh = delivered({{tea, 4, 40}});
    EXPECT_EQ(value("select sum(sl * h_dj) from jxc_kucun_xh where doc_kind = ? and dh = ?", {kDeliveryKind, dh}), 22);
    EXPECT_EQ(value("select kc_sl from zl_hp where autoid = ?", {tea}), 1);
    EXPECT_NEAR(receivable(), 45.2, 1e-9) << "the delivery's ys_je, tax included";
    EXPECT_EQ(value("select ws_je from jxc_xs_ck_zhu where dh = ?", {dh}), value("select ys_je from jxc_xs_ck_zhu where dh = ?", {dh}));

    reverse(dh, kDeliveryKind);
    EXPECT_EQ(value("select count(*) from jxc_kucun_xh"), 0);
    EXPECT_EQ(value("select sum(h_sl_c) from jxc_kucun"), 0);
    EXPECT_EQ(value("select kc_sl from zl_hp where autoid = ?", {tea}), 5);
    EXPECT_EQ(receivable(), 0);
}

TEST_P(DeliveryProcedures, DeliveryNamingABatchTakesFromThatBatchOnly) {
    posted({{tea, 2, 10, {}, "P1"}});
    posted({{tea, 3, 18, {}, "P2"}});
    const QString dh = delivered({{tea, 2, 20, {}, "P2"}});
    EXPECT_EQ(value("select sum(sl * h_dj) from jxc_kucun_xh where dh = ?", {dh}), 12);
    EXPECT_EQ(value("select h_sl - h_sl_c from jxc_kucun where h_pihao = 'P1'"), 2);
    EXPECT_EQ(refusal([&] { delivered({{tea, 2, 20, {}, "P2"}}); }), QStringLiteral("T01红茶库存不够。"))
        << "one left in P2, and P1 is not taken";
}

// Stock 10: lines of 6 and 5 of the same goods are refused together, and nothing moves.
TEST_P(DeliveryProcedures, ShortageIsRefusedAndChangesNothing) {
    posted({{tea, 10, 50}});
    const QString dh = salesNumber();
    deliver(dh, {tea, 6, 60});
    deliver(dh, {tea, 5, 50});
    const QString before = state();
    EXPECT_EQ(refusal([&] { approve(dh, kDeliveryKind); }), QStringLiteral("T01红茶库存不够。"));
    EXPECT_EQ(state(), before);
    EXPECT_EQ(value("select bit_en from jxc_xs_ck_zhu where dh = ?", {dh}), 0);
    EXPECT_EQ(receivable(), 0);
}

TEST_P(DeliveryProcedures, CustomersPointsMoveWithApprovalAndBack) {
    posted({{tea, 10, 50}});
    const QString dh = salesNumber();
    deliver(dh, {tea, 3, 60}, {0.1, 6});
    deliver(dh, {tea, 1, 20}, {0.1, 2});
    EXPECT_EQ(points(), 0) << "not approved yet";
    approve(dh, kDeliveryKind);
    EXPECT_EQ(points(), 8);
    reverse(dh, kDeliveryKind);
    EXPECT_EQ(points(), 0);
}

// The header keeps the member card of the customer each save stores, in the save's own write.
TEST_P(DeliveryProcedures, HeaderKeepsTheStoredCustomersMemberCard) {
    conn->exec("insert into zl_qy_kehu (K_code, K_name, qyid, H_code) values ('K02', '茶楼', 1, 'VIP02')");
    const qint64 other = conn->scalar("select autoid from zl_qy_kehu where K_code = 'K02'").toLongLong();
    const QString dh = salesNumber();
    const auto card = [&] { return conn->scalar("select hy_code from jxc_xs_ck_zhu where dh = ?", {dh}).toString(); };
    deliver(dh, {tea, 1, 10});
    EXPECT_EQ(card(), "VIP01");
    sales_args(save_args(dh, {tea, 1, 10}), other, QStringLiteral("销售出库"), 0, 0).call(*conn, kDeliveryKind + "_save");
    EXPECT_EQ(card(), "VIP02");
}

// An order of 10 delivered 6, then 4: its line is fully delivered; reversing the second
// delivery leaves 4 outstanding again.
TEST_P(DeliveryProcedures, DeliveriesTakenOverFromAnOrderCountOnItsLine) {
    posted({{tea, 20, 100}});
    qint64 orderLine = 0;
    const QString order = ordered(tea, 10, &orderLine);
    const auto outstanding = [&] {
        return value("select sum(h_sl - old_sl) from jxc_xs_yd_mx where dh = ? and h_sl <> old_sl", {order});
    };
    const QString key = QString::number(orderLine);
    delivered({{tea, 6, 60, {}, {}, order, 0, key}});
    EXPECT_EQ(outstanding(), 4);
    const QString second = delivered({{tea, 4, 40, {}, {}, order, 0, key}});
    EXPECT_EQ(outstanding(), 0);
    EXPECT_EQ(value("select count(*) from jxc_xs_ck_mx where old_dh = ? and orderid1 = ?", {order, orderLine}), 2);
    reverse(second, kDeliveryKind);
    EXPECT_EQ(outstanding(), 4);
}

TL_ENGINES(DeliveryProcedures);

}  // namespace tl::test
