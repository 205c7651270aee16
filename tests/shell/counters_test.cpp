#include "server/counters.h"
#include "support/account_set.h"
#include "support/concurrent_clients.h"

#include <QMutex>
#include <QSet>
#include <numeric>

using tl::db::Connection;
using tl::db::DbError;
using tl::db::Transaction;
using tl::server::next_key;
using tl::server::next_keys;
using tl::server::next_number;

namespace tl::test {

class Counters : public AccountSetTest {
protected:
    Connection& conn() { return *dm->adoc_main; }
};

TEST_P(Counters, EachCounterGivesTheNextNumberAboveItsFloor) {
    EXPECT_EQ(next_number(conn(), "CR"), 1);
    {
        Transaction t(conn());
        EXPECT_EQ(next_number(conn(), "CR"), 2);
    }
    EXPECT_EQ(next_number(conn(), "CR"), 2) << "a number drawn in a transaction that rolled back comes again";
    EXPECT_EQ(next_number(conn(), "XC", [] { return 41; }), 42);
    EXPECT_EQ(next_number(conn(), "XC", [] { return 10; }), 43);
    EXPECT_EQ(next_number(conn(), "CR"), 3);
    EXPECT_THROW(next_number(conn(), " "), DbError);
}

// Each thread is a client with its own connection; all start the counter at once.
TEST_P(Counters, ClientsDrawingAtOnceNeverShareANumber) {
    const int clients = GetParam() == Engine::Postgres ? 8 : 4;
    const int calls = 20;
    auto settings = server;
    settings.database = dbName;
    QMutex lock;
    QVector<qint64> drawn;
    const QStringList errors = run_concurrent_clients(settings, clients, [&](Connection& c, int) {
        for (int k = 0; k < calls; ++k) {
            const qint64 n = next_number(c, "jxc_cg_rk_mx");
            QMutexLocker hold(&lock);
            drawn << n;
        }
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    const QSet<qint64> distinct(drawn.cbegin(), drawn.cend());
    EXPECT_EQ(distinct.size(), clients * calls);
    EXPECT_EQ(*std::max_element(drawn.cbegin(), drawn.cend()), clients * calls);
}

// Keys drawn in a transaction, one and many at once, past the end of a block: each once,
// and a rollback gives the raise back.
TEST_P(Counters, KeysDrawnManyAtOnceFollowTheBlockAndEndWithTheTransaction) {
    {
        Transaction t(conn());
        QVector<qint64> keys{next_key(conn(), "K")};  // a block of one
        keys += next_keys(conn(), "K", 3);            // the next block, of two, is too small: one raise of three
        keys << next_key(conn(), "K");
        keys += next_keys(conn(), "K", 200);
        QVector<qint64> expected(205);
        std::iota(expected.begin(), expected.end(), 1);
        EXPECT_EQ(keys, expected);
        EXPECT_TRUE(next_keys(conn(), "K", 0).isEmpty());
    }
    EXPECT_EQ(next_number(conn(), "K"), 1) << "the rollback took the raises back";
    Transaction t(conn());
    EXPECT_EQ(next_keys(conn(), "K", 2), (QVector<qint64>{2, 3}));
    t.commit();
    EXPECT_EQ(next_keys(conn(), "K", 2), (QVector<qint64>{4, 5})) << "outside a transaction, number by number";
}

// Clients drawing a document's worth of keys at once, each in its own transactions.
TEST_P(Counters, ClientsDrawingBlocksAtOnceNeverShareAKey) {
    const int clients = GetParam() == Engine::Postgres ? 8 : 4;
    auto settings = server;
    settings.database = dbName;
    QMutex lock;
    QVector<qint64> drawn;
    const QStringList errors = run_concurrent_clients(settings, clients, [&](Connection& c, int client) {
        for (int document = 0; document < 5; ++document) {
            Transaction t(c);
            const QVector<qint64> keys = next_keys(c, "jxc_cg_rk_mx", 1 + (client + document) % 7 * 20);
            const qint64 one = next_key(c, "jxc_cg_rk_mx");
            t.commit();
            QMutexLocker hold(&lock);
            drawn += keys;
            drawn << one;
        }
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    const QSet<qint64> distinct(drawn.cbegin(), drawn.cend());
    EXPECT_EQ(distinct.size(), drawn.size());
}

TL_ENGINES(Counters);

}  // namespace tl::test
