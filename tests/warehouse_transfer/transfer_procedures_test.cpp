// The stock transfer's procedures: approval moves each line out of its side and into its
// in side at the cost of the batches it consumed, reverse approval takes it back exactly,
// and both refuse what would break the ledger, changing nothing.
#include "warehouse_transfer/transfer_procedures_fixture.h"

namespace tl::test {

TEST_P(TransferProcedures, ApprovalMovesTheBatchesAtTheirCostAndReverseTakesThemBack) {
    const QString dh = transfer(5, store, otherStore);
    EXPECT_TRUE(dh.startsWith("DB")) << dh.toStdString();

    approveTransfer(dh);

    EXPECT_EQ(stockAt(store), "3/12") << "the older batch (3 at 2) goes first, then 2 at 4";
    EXPECT_EQ(stockAt(otherStore), "5/14");
    const tl::db::ResultSet received =
        conn->select("select h_sl, h_dj from jxc_kucun where dh = ? and ckid = ? order by h_dj", {dh, otherStore});
    ASSERT_EQ(received.rows.size(), 2);
    EXPECT_EQ(tl::db::valueDouble(received.rows[0][0]), 3);
    EXPECT_EQ(tl::db::valueDouble(received.rows[0][1]), 2);
    EXPECT_EQ(tl::db::valueDouble(received.rows[1][0]), 2);
    EXPECT_EQ(tl::db::valueDouble(received.rows[1][1]), 4);
    EXPECT_EQ(value("select kc_sl from zl_hp where autoid = ?", {tea}), 8) << "the item's stock stays";
    EXPECT_EQ(value("select count(*) from vjxc_kucun_his where dh = ? and yw_kind = '调拨'", {dh}), 4);

    reverseTransfer(dh);

    EXPECT_EQ(stockAt(store), "8/26");
    EXPECT_EQ(stockAt(otherStore), "0/0");
    EXPECT_EQ(value("select count(*) from vjxc_kucun_his where dh = ?", {dh}), 0);
    EXPECT_EQ(value("select bit_en from jxc_kc_db_zhu where dh = ?", {dh}), 0);
}

// Whatever the window checked: more than the out side holds is refused, and goods that
// left the in side since keep the transfer approved.
TEST_P(TransferProcedures, RefusesWhatTheStockDoesNotHoldAndChangesNothing) {
    const QString tooMuch = transfer(9, store, otherStore);
    QString before = state();
    EXPECT_EQ(refusal([&] { approveTransfer(tooMuch); }), "T01红茶库存不够。");
    EXPECT_EQ(state(), before);
    EXPECT_EQ(value("select bit_en from jxc_kc_db_zhu where dh = ?", {tooMuch}), 0);

    const QString moved = transfer(5, store, otherStore);
    approveTransfer(moved);
    approveTransfer(transfer(1, otherStore, store));
    before = state();
    EXPECT_EQ(refusal([&] { reverseTransfer(moved); }), "本数据已经被销售，无法反审核。");
    EXPECT_EQ(state(), before);
    EXPECT_EQ(stockAt(otherStore), "4/12");
    EXPECT_EQ(value("select bit_en from jxc_kc_db_zhu where dh = ?", {moved}), 1);
}

TL_ENGINES(TransferProcedures);

}  // namespace tl::test
