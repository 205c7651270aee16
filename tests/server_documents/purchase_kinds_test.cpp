#include "document_fixture.h"

using tl::db::call;

namespace tl::test {

using PurchaseKinds = DocumentTest;

namespace {

const QString kDeliveryTime = QStringLiteral("2024-03-20 08:00:00");

}  // namespace

// An order moves nothing but its own state: the delivery date its approval carries is
// stored as the delivery date, the approval time is the server's.
TEST_P(PurchaseKinds, OrderApprovalAndReverseChangeOnlyTheOrdersState) {
    posted({{tea, 2, 10}});
    const QString dh = number("jxc_cg_yd");
    EXPECT_TRUE(dh.startsWith("CD20240310")) << dh.toStdString();
    order_args(save_args(dh, {tea, 3, 15}), supplier, "采购订单")
        .set({{"t_lv", 0},
              {"t_dj", 5},
              {"t_je", 0},
              {"ht_je", 15},
              {"jh_dz", "江边路1号"},
              {"jh_rq", "2024-03-15 00:00:00"}})
        .call(*conn, "jxc_cg_yd_save");
    EXPECT_EQ(conn->scalar("select jh_dz from jxc_cg_yd_zhu where dh = ?", {dh}).toString(), "江边路1号");
    EXPECT_EQ(value("select ys_je from jxc_cg_yd_zhu where dh = ?", {dh}), 15);
    const QString stock = state();

    call(*conn, "jxc_cg_yd_zhu_en", {dh, 0, kDeliveryTime});
    const tl::db::ResultSet approved =
        conn->select("select bit_en, shid, shrq, jh_rq from jxc_cg_yd_zhu where dh = ?", {dh});
    EXPECT_EQ(approved.rows[0][0].toInt(), 1);
    EXPECT_EQ(approved.rows[0][1].toInt(), 0);
    EXPECT_LT(tl::db::valueDateTime(approved.rows[0][2]).secsTo(QDateTime::currentDateTime()), 60)
        << "the approval time is the server's clock";
    EXPECT_EQ(tl::db::valueDateTime(approved.rows[0][3]), tl::db::parseDateText(kDeliveryTime));
    EXPECT_EQ(value("select ws_je from jxc_cg_yd_zhu where dh = ?", {dh}), 0) << "an order owes nothing";
    EXPECT_EQ(state(), stock);

    call(*conn, "jxc_cg_yd_zhu_en_f", {dh, 0, kDeliveryTime});
    EXPECT_EQ(value("select count(*) from jxc_cg_yd_zhu where dh = ? and bit_en = 0 and shrq is null", {dh}), 1);
    EXPECT_EQ(state(), stock);
    EXPECT_EQ(refusal([&] { call(*conn, "jxc_cg_yd_zhu_en_f", {dh, 0, kDeliveryTime}); }), "单据未审核，不能反审核。");
}

// A return taken over from a receipt line: what the supplier is owed falls by the
// return's total, and the receipt line counts what was returned from it, both only
// while the return is approved.
TEST_P(PurchaseKinds, ApprovedReturnOwesBackItsTotalAndCountsOnTheReceiptLine) {
    const QString receipt = posted({{tea, 5, 25}});
    const QString line = conn->scalar("select orderid from jxc_cg_rk_mx where dh = ?", {receipt}).toString();
    const QString dh = number(kReturnKind);
    EXPECT_TRUE(dh.startsWith("CT20240310")) << dh.toStdString();
    save(dh, {tea, 2, 10, {}, {}, receipt, 0, line}, kReturnKind);

    approve(dh, kReturnKind);
    EXPECT_NEAR(value("select ws_je from jxc_cg_th_zhu where dh = ?", {dh}), 11.3, 1e-6);
    EXPECT_EQ(value("select old_sl from jxc_cg_rk_mx where dh = ?", {receipt}), 2);
    EXPECT_EQ(value("select kc_sl from zl_hp where autoid = ?", {tea}), 3);
    EXPECT_EQ(refusal([&] { reverse(receipt); }), QString("单据“%1”已引用本数据，请先反审核该单据后再操作。").arg(dh))
        << "the return stands over the receipt";

    reverse(dh, kReturnKind);
    EXPECT_EQ(value("select ws_je from jxc_cg_th_zhu where dh = ?", {dh}), 0);
    EXPECT_EQ(value("select old_sl from jxc_cg_rk_mx where dh = ?", {receipt}), 0);
    EXPECT_EQ(value("select kc_sl from zl_hp where autoid = ?", {tea}), 5);
}

TL_ENGINES(PurchaseKinds);

}  // namespace tl::test
