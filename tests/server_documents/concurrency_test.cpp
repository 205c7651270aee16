#include "document_fixture.h"

#include "support/concurrent_clients.h"

#include <QMutex>
#include <QSet>

using tl::db::call;
using tl::db::Connection;

namespace tl::test {

using Concurrency = DocumentTest;

// Every client saves receipts of one goods item (number and lines in one transaction),
// approves them, returns part of what it received, and then tries a return of more than
// its own share, all at once. The returns never take more than the stock: the greedy ones
// that find too little are refused, and the stock, the consumed quantities and the
// numbers come out exact. No client sees the engine's lock or serialization errors.
TEST_P(Concurrency, ClientsReceivingAndReturningOneItemAtOnceNeverTakeMoreThanTheStock) {
    const int clients = GetParam() == Engine::Postgres ? 20 : 4;
    const int rounds = 3;
    QMutex lock;
    QStringList numbers;
    int greedyReturns = 0;
    const auto saved = [&](Connection& c, const QString& kind, const QVector<Line>& lines) {
        QString dh;
        tl::db::in_transaction(c, [&] {
            dh = call(c, kind + "_zhu_dh", {supplier, "2024-03-10 09:30:00", 1, 0, ""}).output("dh").toString();
            for (const Line& l : lines) call(c, kind + "_save", save_args(dh, l));
        });
        QMutexLocker hold(&lock);
        numbers << dh;
        return dh;
    };
    const auto approved = [](Connection& c, const QString& kind, const QString& dh) {
        call(c, kind + "_zhu_en", {dh, 0, "2024-03-10 10:00:00", 0});
    };
    const QStringList errors = run_concurrent_clients(settings(), clients, [&](Connection& c, int) {
        for (int round = 0; round < rounds; ++round) {
            approved(c, "jxc_cg_rk", saved(c, "jxc_cg_rk", {{tea, 2, 10}, {tea, 3, 18}}));
            approved(c, kReturnKind, saved(c, kReturnKind, {{tea, 4, 0}}));
            const QString greedy = saved(c, kReturnKind, {{tea, 3, 0}});
            const QString refused = refusal([&] { approved(c, kReturnKind, greedy); });
            if (refused == QStringLiteral("T01红茶库存不够。")) continue;
            if (!refused.isEmpty()) throw tl::db::DbError(refused);
            QMutexLocker hold(&lock);
            ++greedyReturns;
        }
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    const int documents = clients * rounds;
    const int left = documents - 3 * greedyReturns;
    EXPECT_GT(greedyReturns, 0);
    EXPECT_GE(left, 0);
    EXPECT_EQ(QSet<QString>(numbers.cbegin(), numbers.cend()).size(), 3 * documents);
    EXPECT_EQ(value("select kc_sl from zl_hp where autoid = ?", {tea}), left);
    EXPECT_EQ(value("select sum(kc_sl) from vjxc_kucun_zhu where hid = ?", {tea}), left);
    EXPECT_EQ(value("select sum(h_sl_c) from jxc_kucun"), 5 * documents - left);
    EXPECT_EQ(value("select sum(sl) from jxc_kucun_xh"), 5 * documents - left);
    EXPECT_EQ(value("select count(*) from jxc_kucun where h_sl_c > h_sl"), 0);
    EXPECT_EQ(value("select count(*) from jxc_cg_th_zhu where bit_en = 1"), documents + greedyReturns);
    EXPECT_EQ(value("select count(distinct orderid) from jxc_cg_rk_mx"), 2 * documents);
}

TL_ENGINES(Concurrency);

}  // namespace tl::test
