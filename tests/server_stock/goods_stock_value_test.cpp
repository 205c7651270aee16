// The goods row keeps its stock's value with its quantity: kc_je what its batches hold at
// their costs (first in, first out), less what went out beyond them, and kc_dj the cost of
// one on hand, after every posting, its reversal and a batch's new cost, on both engines.
#include "stock_kind_fixture.h"

#include "platform/db/procedures.h"
#include "server/account_sets.h"

#include <functional>

namespace tl::test {

using GoodsStockValue = StockKindTest;

TEST_P(GoodsStockValue, TheGoodsRowKeepsTheValueOfItsBatches) {
    // "kc_sl/kc_dj/kc_je" of the item, and whether kc_je is what the stock view sums
    const auto held = [&](qint64 hid) {
        const tl::db::ResultSet row = conn->select("select kc_sl, kc_dj, kc_je from zl_hp where autoid = ?", {hid});
        QStringList shown;
        for (const QVariant& v : row.rows.value(0)) shown << QString::number(tl::db::valueDouble(v), 'g', 10);
        EXPECT_DOUBLE_EQ(tl::db::valueDouble(row.rows.value(0).value(2)),
                         value("select coalesce(sum(kc_je), 0) from vjxc_kucun_zhu where hid = ?", {hid}));
        return shown.join('/').toStdString();
    };
    QString first, issue, moved, count;
    const struct {
        const char* step;
        std::function<void()> act;
        qint64 hid;
        const char* held;
    } steps[] = {
        {"2 at 5 received", [&] { first = posted({{tea, 2, 10}}); }, tea, "2/5/10"},
        {"3 at 6 received", [&] { posted({{tea, 3, 18}}); }, tea, "5/5.6/28"},
        {"4 issued, the 5's first", [&] { issue = posted({{tea, 4, 0}}, kReturnKind); }, tea, "1/6/6"},
        {"1 moved to the other store",
         [&] {
             moved = saved(kTransferKind, {{tea, 1, 0}});
             approve_kind(kTransferKind, moved);
         },
         tea, "1/6/6"},
        {"the move reversed", [&] { reverse_kind(kTransferKind, moved); }, tea, "1/6/6"},
        {"the issue reversed", [&] { reverse(issue, kReturnKind); }, tea, "5/5.6/28"},
        {"the first receipt's cost made 4",
         [&] {
             const qint64 line = qint64(value("select autoid from jxc_cg_rk_mx where dh = ?", {first}));
             tl::db::call(*conn, "pici_tiaojia_pro", {first, line, "4", "jxc_cg_rk_mx"});
         },
         tea, "5/5.2/26"},
        {"1 lost in a count, at 4",
         [&] {
             count = saved(kCountKind, {{tea, -1, 0}});
             approve_kind(kCountKind, count);
         },
         tea, "4/5.5/22"},
        {"the count reversed", [&] { reverse_kind(kCountKind, count); }, tea, "5/5.2/26"},
        {"unaccounted goods, 1 at 8", [&] { posted({{service, 1, 8}}); }, service, "1/8/8"},
        {"3 issued, 2 beyond the batch", [&] { posted({{service, 3, 0}}, kReturnKind); }, service, "-2/8/-16"},
    };
    for (const auto& s : steps) {
        s.act();
        EXPECT_EQ(held(s.hid), s.held) << s.step;
    }
}

// A set whose postings left the value 0 gets it when it opens.
TEST_P(GoodsStockValue, AnEarlierSetGetsTheValueOfTheStockItHolds) {
    posted({{tea, 2, 10}});
    posted({{tea, 3, 18}});
    posted({{tea, 4, 0}}, kReturnKind);
    conn->exec("update zl_hp set kc_dj = 0, kc_je = 0");
    conn->exec("delete from sys_schema_script where script = 'schema/242_stock_goods_value.sql'");
    tl::server::apply_account_set_schema(*conn);
    EXPECT_EQ(value("select kc_dj from zl_hp where autoid = ?", {tea}), 6);
    EXPECT_EQ(value("select kc_je from zl_hp where autoid = ?", {tea}), 6);
}

TL_ENGINES(GoodsStockValue);

}  // namespace tl::test
