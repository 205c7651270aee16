// Clients transferring one item out of one warehouse at once, asking for more than it
// holds: each approval takes what is still there or is refused for the shortage, so the
// transfers never take more than the stock, and stock and batch costs end exact.
#include "support/concurrent_clients.h"
#include "warehouse_transfer/transfer_procedures_fixture.h"

#include <QMutex>

namespace tl::test {

using TransferConcurrency = TransferProcedures;

TEST_P(TransferConcurrency, ClientsTransferringAtOnceNeverTakeMoreThanTheStock) {
    const int clients = GetParam() == Engine::Postgres ? 20 : 3;
    const int rounds = 8 / clients + 2;
    QMutex lock;
    double moved = 0;
    const QStringList errors = run_concurrent_clients(settings(), clients, [&](tl::db::Connection& c, int) {
        for (int round = 0; round < rounds; ++round) {
            const QString dh = transferOn(c, 1, store, otherStore);
            const QString refused = refusal([&] { approveTransfer(dh, &c); });
            if (refused == QStringLiteral("T01红茶库存不够。")) continue;
            if (!refused.isEmpty()) throw tl::db::DbError(refused);
            QMutexLocker hold(&lock);
            moved += 1;
        }
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(moved, 8) << "the demand exceeds the stock, so all of it goes";
    EXPECT_EQ(stockAt(store), "0/0");
    EXPECT_EQ(stockAt(otherStore), "8/26") << "every batch left and came in at its cost";
    EXPECT_EQ(value("select count(*) from jxc_kucun where h_sl_c > h_sl or h_sl_c < 0"), 0);
    EXPECT_EQ(value("select count(*) from jxc_kc_db_zhu where bit_en = 1"), 8);
    EXPECT_EQ(value("select kc_sl from zl_hp where autoid = ?", {tea}), 8);
}

TL_ENGINES(TransferConcurrency);

}  // namespace tl::test
