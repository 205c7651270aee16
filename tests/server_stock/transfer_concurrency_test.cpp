// Clients transferring one item between two warehouses at once, both ways: each transfer
// takes what its side still holds or is refused for the shortage; no batch is ever drawn
// below nothing, and the stock of each side and of the item come out exact.
#include "stock_kind_fixture.h"
#include "support/concurrent_clients.h"

#include <QMutex>

using tl::db::call;
using tl::db::Connection;

namespace tl::test {

using TransferConcurrency = StockKindTest;

TEST_P(TransferConcurrency, ClientsMovingOneItemBothWaysNeverDrawABatchBelowNothing) {
    const int clients = GetParam() == Engine::Postgres ? 12 : 3;
    const int rounds = 3;
    posted({{tea, 2, 10}, {tea, 3, 18}, {tea, 1, 7}, {tea, 4, 20}});
    QMutex lock;
    double out = 0, back = 0;
    const auto move = [&](Connection& c, const MoveLine& line, double& moved) {
        const QString dh = saved_on(c, kTransferKind, {line});
        const QString refused = refusal([&] { call(c, kTransferKind + "_zhu_en", {dh, 0, "2024-03-12 10:00:00"}); });
        if (refused == QStringLiteral("T01红茶库存不够。")) return;
        if (!refused.isEmpty()) throw tl::db::DbError(refused);
        QMutexLocker hold(&lock);
        moved += line.quantity;
    };
    const QStringList errors = run_concurrent_clients(settings(), clients, [&](Connection& c, int) {
        for (int round = 0; round < rounds; ++round) {
            move(c, {tea, 3, 0, store, otherStore}, out);
            move(c, {tea, 2, 0, otherStore, store}, back);
        }
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_GT(out, 0);
    EXPECT_EQ(value("select count(*) from jxc_kucun where h_sl_c > h_sl or h_sl_c < 0"), 0);
    EXPECT_EQ(value("select sum(kc_sl) from vjxc_kucun_zhu where hid = ? and ckid = ?", {tea, store}), 10 - out + back);
    EXPECT_EQ(value("select sum(kc_sl) from vjxc_kucun_zhu where hid = ? and ckid = ?", {tea, otherStore}), out - back);
    EXPECT_EQ(value("select kc_sl from zl_hp where autoid = ?", {tea}), 10);
    EXPECT_EQ(value("select sum(kc_je) from vjxc_kucun_zhu where hid = ?", {tea}), 55);
}

TL_ENGINES(TransferConcurrency);

}  // namespace tl::test
