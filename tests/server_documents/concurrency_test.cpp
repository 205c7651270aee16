#include "document_fixture.h"

#include "support/concurrent_clients.h"

#include <QMutex>
#include <QSet>

using tl::db::call;
using tl::db::Connection;

namespace tl::test {

using Concurrency = DocumentTest;

// Every client saves receipts of one goods item (number and lines in one transaction),
// approves them and returns more than it received, all at once: each return takes what
// the stock still holds or is refused for the shortage. The returns never take more than
// the stock, and the stock, the consumed quantities and the numbers come out exact. No
// client sees the engine's lock or serialization errors.
TEST_P(Concurrency, ClientsReceivingAndReturningOneItemAtOnceNeverTakeMoreThanTheStock) {
    const int clients = GetParam() == Engine::Postgres ? 20 : 4;
    const int rounds = 3;
    QMutex lock;
    QStringList numbers;
    int returned = 0;
    int returns = 0;
    const auto saved = [&](Connection& c, const QString& kind, const QVector<Line>& lines) {
        QString dh;
        tl::db::in_transaction(c, [&] {
            dh = call(c, kind + "_zhu_dh", {supplier, "2024-03-10 09:30:00", 1, 0, ""}).output("dh").toString();
            for (const Line& l : lines) save_args(dh, l).call(c, kind + "_save");
        });
        QMutexLocker hold(&lock);
        numbers << dh;
        return dh;
    };
    const auto approve = [](Connection& c, const QString& kind, const QString& dh) {
        call(c, kind + "_zhu_en", {dh, 0, "2024-03-10 10:00:00", 0});
    };
    const auto tryReturn = [&](Connection& c, double quantity) {
        const QString dh = saved(c, kReturnKind, {{tea, quantity, 0}});
        const QString refused = refusal([&] { approve(c, kReturnKind, dh); });
        if (refused == QStringLiteral("T01红茶库存不够。")) return;
        if (!refused.isEmpty()) throw tl::db::DbError(refused);
        QMutexLocker hold(&lock);
        returned += int(quantity);
        ++returns;
    };
    const QStringList errors = run_concurrent_clients(settings(), clients, [&](Connection& c, int) {
        for (int round = 0; round < rounds; ++round) {
            approve(c, "jxc_cg_rk", saved(c, "jxc_cg_rk", {{tea, 2, 10}, {tea, 3, 18}}));
            tryReturn(c, 4);
            tryReturn(c, 3);
        }
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    const int documents = clients * rounds;
    const int left = 5 * documents - returned;
    EXPECT_GT(returns, 0);
    EXPECT_GE(left, 0);
    EXPECT_EQ(QSet<QString>(numbers.cbegin(), numbers.cend()).size(), 3 * documents);
    EXPECT_EQ(value("select kc_sl from zl_hp where autoid = ?", {tea}), left);
    EXPECT_EQ(value("select sum(kc_sl) from vjxc_kucun_zhu where hid = ?", {tea}), left);
    EXPECT_EQ(value("select sum(h_sl_c) from jxc_kucun"), returned);
    EXPECT_EQ(value("select sum(sl) from jxc_kucun_xh"), returned);
    EXPECT_EQ(value("select count(*) from jxc_kucun where h_sl_c > h_sl"), 0);
    EXPECT_EQ(value("select count(*) from jxc_cg_th_zhu where bit_en = 1"), returns);
    EXPECT_EQ(value("select count(distinct orderid) from jxc_cg_rk_mx"), 2 * documents);
}

// Clients saving long documents at once, a line a call and all lines in one call, draw
// their line keys a block at a time from one counter: no key is given twice, and every
// header's totals are its own lines'.
TEST_P(Concurrency, ClientsSavingLongDocumentsAtOnceGetKeysOfTheirOwnAndRightTotals) {
    const int clients = GetParam() == Engine::Postgres ? 12 : 4;
    const int lines = 40;
    const int rounds = 4;
    const QStringList errors = run_concurrent_clients(settings(), clients, [&](Connection& c, int client) {
        for (int round = 0; round < rounds; ++round) {
            tl::db::in_transaction(c, [&] {
                const QString dh =
                    call(c, "jxc_cg_rk_zhu_dh", {supplier, "2024-03-10 09:30:00", 1, 0, ""}).output("dh").toString();
                const NamedValues line = save_args(dh, {tea, 1, double(client + 1)});
                if (round % 2 == 1) lines_args(QVector<NamedValues>(lines, line)).call(c, "jxc_cg_rk_save_lines");
                else
                    for (int k = 0; k < lines; ++k) line.call(c, "jxc_cg_rk_save");
            });
        }
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(value("select count(distinct orderid) from jxc_cg_rk_mx"), clients * rounds * lines);
    EXPECT_EQ(value("select count(*) from jxc_cg_rk_zhu Z where h_je <> (select sum(h_je) from jxc_cg_rk_mx M "
                    "where M.dh = Z.dh)"),
              0);
}

TL_ENGINES(Concurrency);

}  // namespace tl::test
