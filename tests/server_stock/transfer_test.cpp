// A transfer moves goods from one warehouse to another at the cost of the batches it takes:
// each consumed part becomes a batch of its own on the in side, and reverse approval takes
// both sides back exactly, unless the goods moved in were used since.
#include "stock_kind_fixture.h"

namespace tl::test {

using Transfer = StockKindTest;

TEST_P(Transfer, MovesEachConsumedBatchAtItsCostAndReversesExactly) {
    posted({{tea, 2, 10}});  // 2 at 5
    posted({{tea, 3, 18}});  // 3 at 6
    const QString before = state();
    const QString dh = saved(kTransferKind, {{tea, 4, 0}});
    approve_kind(kTransferKind, dh);

    EXPECT_EQ(stock_at(tea, store), "1/6");
    EXPECT_EQ(stock_at(tea, otherStore), "4/22");
    EXPECT_EQ(value("select kc_sl from zl_hp where autoid = ?", {tea}), 5);
    EXPECT_EQ(value("select count(*) from jxc_kucun where doc_kind = ? and ckid = ? and h_sl_c = 0",
                    {kTransferKind, otherStore}),
              2);
    EXPECT_EQ(conn->scalar("select picino from jxc_test_db_mx where dh = ?", {dh}).toString(), dh + "-1");

    reverse_kind(kTransferKind, dh);
    EXPECT_EQ(state(), before);
    EXPECT_EQ(stock_at(tea, store), "5/28");
    EXPECT_EQ(stock_at(tea, otherStore), "0/0");
}

TEST_P(Transfer, RefusesWhatTheStockLacksAndAReverseOfGoodsUsedSince) {
    posted({{tea, 2, 10}});
    const QString shortDh = saved(kTransferKind, {{tea, 3, 0}});
    const QString before = state();
    EXPECT_EQ(refusal([&] { approve_kind(kTransferKind, shortDh); }), "T01红茶库存不够。");
    EXPECT_EQ(state(), before);

    const QString dh = saved(kTransferKind, {{tea, 2, 0}});
    approve_kind(kTransferKind, dh);
    posted({{tea, 1, 0, {}, {}, {}, otherStore}}, kReturnKind);
    const QString used = state();
    EXPECT_EQ(refusal([&] { reverse_kind(kTransferKind, dh); }), "本数据已经被销售，无法反审核。");
    EXPECT_EQ(state(), used);
}

TL_ENGINES(Transfer);

}  // namespace tl::test
