// A count books its lines' differences: a gain comes in as a batch at the line's cost, a
// loss goes out of the batches first in first out; reverse approval takes both back.
#include "stock_kind_fixture.h"

namespace tl::test {

using Count = StockKindTest;

TEST_P(Count, GainsBecomeBatchesLossesAreConsumedAndReverseTakesBothBack) {
    posted({{tea, 2, 10}});  // 2 at 5
    posted({{tea, 3, 18}});  // 3 at 6
    const QString before = state();
    const QString dh = saved(kCountKind, {{tea, -3, -15}, {tea, 2, 14, otherStore}, {tea, 0, 0, otherStore}});
    approve_kind(kCountKind, dh);

    EXPECT_EQ(stock_at(tea, store), "2/12");
    EXPECT_EQ(stock_at(tea, otherStore), "2/14");
    EXPECT_EQ(value("select kc_sl from zl_hp where autoid = ?", {tea}), 4);
    EXPECT_EQ(value("select count(*) from jxc_test_pd_mx where dh = ? and picino is not null", {dh}), 1);

    reverse_kind(kCountKind, dh);
    EXPECT_EQ(state(), before);
    EXPECT_EQ(stock_at(tea, store), "5/28");
    EXPECT_EQ(stock_at(tea, otherStore), "0/0");
}

TEST_P(Count, RefusesALossBeyondTheStock) {
    posted({{tea, 2, 10}});
    const QString dh = saved(kCountKind, {{tea, -3, -15}});
    const QString before = state();
    EXPECT_EQ(refusal([&] { approve_kind(kCountKind, dh); }), "T01红茶库存不够。");
    EXPECT_EQ(state(), before);
}

TL_ENGINES(Count);

}  // namespace tl::test
