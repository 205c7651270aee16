#include "server/counters.h"
#include "support/account_set.h"
#include "support/concurrent_clients.h"

#include <QMutex>
#include <QSet>

using tl::db::Connection;
using tl::db::DbError;
using tl::db::Transaction;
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

TL_ENGINES(Counters);

}  // namespace tl::test
