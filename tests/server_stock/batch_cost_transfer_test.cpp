// The batch cost change follows goods that transfers moved: a batch a transfer made of a
// part of another keeps that batch's cost, so a new cost of the line that received it
// reaches it, and what was issued from it, however often it moved on. The batches listed
// for the change are those of every kind that receives stock, read from the ledger.
#include "stock_kind_fixture.h"

#include "platform/db/procedures.h"
#include "platform/db/value_text.h"

namespace tl::test {

using BatchCostOfMovedGoods = StockKindTest;

TEST_P(BatchCostOfMovedGoods, ANewCostReachesTheBatchesTransfersMadeOfTheLine) {
    const QString first = posted({{tea, 2, 10}});   // 2 at 5
    const QString second = posted({{tea, 3, 18}});  // 3 at 6
    const QString out = saved(kTransferKind, {{tea, 4, 0}});  // 2 at 5 and 2 at 6 to the other store
    approve_kind(kTransferKind, out);
    const QString back = saved(kTransferKind, {{tea, 1, 0, otherStore, store}});  // 1 of the 5's back
    approve_kind(kTransferKind, back);
    ASSERT_EQ(stock_at(tea, otherStore), "3/17");

    const double line = value("select autoid from jxc_cg_rk_mx where dh = ?", {first});
    tl::db::call(*conn, "pici_tiaojia_pro", {first, qint64(line), "7", "jxc_cg_rk_mx"});
    EXPECT_EQ(stock_at(tea, otherStore), "3/19") << "1 at 7 and 2 at 6";
    EXPECT_EQ(stock_at(tea, store), "2/13") << "1 of the second receipt's at 6, 1 moved back at 7";
    EXPECT_EQ(value("select sum(sl * h_dj) from jxc_kucun_xh where dh = ?", {out}), 2 * 7 + 2 * 6);
    EXPECT_EQ(value("select sum(sl * h_dj) from jxc_kucun_xh where dh = ?", {back}), 7);
    EXPECT_EQ(value("select h_dj from jxc_kucun where dh = ?", {second}), 6) << "another line keeps its cost";

    // the moved batches are no lines of their own; a count's gain is one
    EXPECT_EQ(value("select count(*) from vjxc_pici_mx where dh in (?, ?)", {out, back}), 0);
    EXPECT_EQ(value("select h_pici_dj from vjxc_pici_mx where dh = ?", {first}), 7);
    const QString count = saved(kCountKind, {{tea, 1, 8}});
    approve_kind(kCountKind, count);
    const tl::db::ResultSet gain =
        conn->select("select rep, table1, mxid, h_sl, h_je, h_pici_dj from vjxc_pici_mx where dh = ?", {count});
    ASSERT_EQ(gain.rows.size(), 1);
    EXPECT_EQ(gain.rows[0][0].toString(), "测试盘点");
    EXPECT_EQ(gain.rows[0][1].toString(), "jxc_test_pd_mx");
    EXPECT_EQ(tl::db::valueDouble(gain.rows[0][3]), 1);
    EXPECT_EQ(tl::db::valueDouble(gain.rows[0][5]), 8);
    tl::db::call(*conn, "pici_tiaojia_pro", {count, gain.rows[0][2], "9", "jxc_test_pd_mx"});
    EXPECT_EQ(value("select h_pici_dj from vjxc_pici_mx where dh = ?", {count}), 9);

    // the period close closes the listed lines with their documents, and its reversal opens them
    tl::db::call(*conn, "jxc_jiezhang", {"2024-03-31 23:59:59"});
    EXPECT_EQ(value("select min(bit_jz) from vjxc_pici_mx"), 1);
    tl::db::call(*conn, "jxc_jiezhang_fan", {"2024-03-31 23:59:59"});
    EXPECT_EQ(value("select max(bit_jz) from vjxc_pici_mx"), 0);
}

TEST_P(BatchCostOfMovedGoods, ATransfersLinesAreNotACostToChange) {
    posted({{tea, 2, 10}});
    const QString out = saved(kTransferKind, {{tea, 2, 0}});
    approve_kind(kTransferKind, out);
    const QString before = state();
    const double line = value("select autoid from jxc_test_db_mx where dh = ?", {out});
    EXPECT_EQ(refusal([&] { tl::db::call(*conn, "pici_tiaojia_pro", {out, qint64(line), "7", "jxc_test_db_mx"}); }),
              "“jxc_test_db_mx”不是可以调价的明细表。");
    EXPECT_EQ(state(), before);
}

TL_ENGINES(BatchCostOfMovedGoods);

}  // namespace tl::test
