#include "opening_stock_fixture.h"

#include "server/stock/opening_stock.h"
#include "support/concurrent_clients.h"

#include <QMutex>
#include <QSet>
#include <QThread>
#include <thread>

namespace tl::test {

using OpeningStockConcurrency = OpeningStockTest;

// Clients saving opening rows at the same moment each get numbers and keys of their own;
// of the clients that save a row for one and the same goods item, warehouse and
// attribute, exactly one succeeds and the others are told why.
TEST_P(OpeningStockConcurrency, ClientsSavingAtOnceGetUniqueNumbersAndOneRowPerItem) {
    const int clients = GetParam() == Engine::Postgres ? 12 : 4;
    const int rowsEach = 5;
    for (int i = 0; i < clients * rowsEach; ++i)
        conn->exec("insert into zl_hp (h_code, h_name, h_kindid, h_Pid, h_Jid, h_kmid) values (?, ?, 1, 1, 1, 1)",
                   {QString("C%1").arg(i), QString("货品%1").arg(i)});
    const qint64 firstGoods = conn->scalar("select min(autoid) from zl_hp where h_code like 'C%'").toLongLong();
    QMutex lock;
    QVector<OpeningKeys> saved;
    const QStringList errors = run_concurrent_clients(settings(), clients, [&](tl::db::Connection& c, int client) {
        for (int i = 0; i < rowsEach; ++i) {
            const OpeningKeys keys = save_opening({firstGoods + client * rowsEach + i, 2, 1.5}, {}, &c);
            QMutexLocker hold(&lock);
            saved << keys;
        }
        save_opening({tea, 1, 1}, {}, &c);
    });
    EXPECT_EQ(errors.size(), clients - 1) << errors.join('\n').toStdString();
    for (const QString& e : errors) EXPECT_TRUE(e.contains(tl::server::stock::kOpeningStockTwice)) << e.toStdString();
    QSet<QString> numbers;
    QSet<qint64> orderids;
    for (const OpeningKeys& k : saved) {
        numbers << k.dh;
        orderids << k.orderid;
    }
    EXPECT_EQ(numbers.size(), clients * rowsEach);
    EXPECT_EQ(orderids.size(), clients * rowsEach);
    EXPECT_EQ(value("select count(*) from jxc_kucun_csh"), clients * rowsEach + 1);
    EXPECT_EQ(value("select count(*) from jxc_kucun where doc_kind = 'jxc_kucun_csh'"), clients * rowsEach + 1);
    EXPECT_EQ(value("select sum(kc_sl) from zl_hp"), 2 * clients * rowsEach + 1);
}

// A close and a write to the books at once: the close waits for the opening row being saved
// and closes it with the rest; a row saved after the close, dated inside it, is refused.
TEST_P(OpeningStockConcurrency, ACloseWaitsForARowBeingSavedAndClosesIt) {
    const QString inside = "2024-03-05 08:00:00";
    QStringList errors;
    std::thread closing;
    {
        tl::db::Transaction saving(*conn);
        save_opening({tea, 2, 5, {}, 0, inside});
        closing = std::thread([&] {
            errors = run_concurrent_clients(settings(), 1, [](tl::db::Connection& c, int) {
                tl::db::call(c, "jxc_jiezhang", {"2024-03-31 23:59:59"});
            });
        });
        QThread::msleep(500);  // the close has started and waits
        saving.commit();
    }
    closing.join();
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(value("select bit_jz from jxc_kucun_csh"), 1);
    const QString before = opening_state();
    EXPECT_EQ(refusal([&] { save_opening({service, 1, 5, {}, 0, inside}); }), "本数据已经结帐，如要操作请进行反结帐。");
    EXPECT_EQ(opening_state(), before);
}

TL_ENGINES(OpeningStockConcurrency);

}  // namespace tl::test
