/*
 * Provokes database failures against a one-row table and checks the kind, code, text and retry
 * advice the resulting DbError carries. The fixture's own connection plays one client, and a
 * second connection with the same settings plays the rival that holds a lock, changes a row or
 * ends a session. Most cases run an action that must throw, catch its error by value and then
 * inspect it. The order of statements between the two clients is what creates each conflict, so it
 * cannot be rearranged freely.
 */
#include "db_test.h"

#include <QElapsedTimer>
#include <QTcpServer>

using tl::db::Connection;
using tl::db::DbError;
using tl::db::DbErrorKind;
using tl::db::Transaction;

namespace tl::test {

class ConnectionErrorsTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        // A skip inside the base SetUp returns only from that function, so without this check the
        // statements below would still run.
        if (IsSkipped()) return;
        conn->exec("create table t (id integer primary key, n integer)");
        conn->exec("insert into t values (1, 0)");
    }
    // Another client of the same database that waits `lockTimeoutMs` at most for a lock.
    std::unique_ptr<Connection> otherClient(int lockTimeoutMs = 10000) {
        auto s = settings();
        s.lockTimeoutMs = lockTimeoutMs;
        auto c = std::make_unique<Connection>();
        c->open(s);
        return c;
    }
    // Hands back a copy of the error, so it can be inspected after the action's scope is gone. An
    // action that succeeds marks the test failed but lets it go on with an empty error; exceptions
    // of other types pass through.
    template <typename Action>
    static DbError errorOf(Action action) {
        try {
            action();
        } catch (const DbError& e) {
            return e;
        }
        ADD_FAILURE() << "the action did not fail";
        return DbError("");
    }
    bool sqlite() const { return GetParam() == Engine::Sqlite; }
};

TEST_P(ConnectionErrorsTest, AnEngineErrorCarriesItsKindCodeAndStatement) {
    const DbError duplicate = errorOf([&] { conn->exec("insert into t (id, n) values (?, 5)", {1}); });
    EXPECT_EQ(duplicate.kind(), DbErrorKind::DuplicateKey);
    EXPECT_EQ(duplicate.engineCode(), sqlite() ? "1555" : "23505");
    EXPECT_EQ(duplicate.statement(), "insert into t (id, n) values (?, 5)");
    EXPECT_FALSE(duplicate.retryable());

    const DbError unknown = errorOf([&] { conn->scalar("select nosuch from t"); });
    EXPECT_EQ(unknown.kind(), DbErrorKind::Other);
    EXPECT_TRUE(unknown.text().contains("nosuch")) << "the box shows the driver's text: " << unknown.what();
    EXPECT_FALSE(unknown.engineCode().isEmpty());
}

TEST_P(ConnectionErrorsTest, AClientWaitsForAnotherClientsLockOnlyForItsLockTimeout) {
    auto other = otherClient(200);
    Transaction holding(*conn);
    conn->exec("update t set n = 1 where id = 1");
    QElapsedTimer clock;
    clock.start();
    const DbError e = errorOf([&] { other->exec("update t set n = 2 where id = 1"); });
    EXPECT_EQ(e.kind(), DbErrorKind::LockTimeout) << e.what();
    // The limit sits well above the 200 ms asked for, to allow for slow machines, yet below the
    // 10000 ms default, so a client that ignored its own setting would be noticed.
    EXPECT_LT(clock.elapsed(), 5000);
}

// A transaction that read, then writes what another client changed since, must start over.
TEST_P(ConnectionErrorsTest, WritingOverAnotherClientsNewerChangeIsASerializationFailure) {
    auto other = otherClient();
    // PostgreSQL's default level, read committed, would apply the update to the newer row without
    // an error; repeatable read makes it refuse.
    conn->exec(sqlite() ? "begin" : "begin isolation level repeatable read");
    // This read fixes the snapshot, so it has to come before the other client's update.
    conn->scalar("select n from t where id = 1");
    other->exec("update t set n = 1 where id = 1");
    const DbError e = errorOf([&] { conn->exec("update t set n = 2 where id = 1"); });
    conn->exec("rollback");
    EXPECT_EQ(e.kind(), DbErrorKind::SerializationFailure) << e.what();
    EXPECT_TRUE(e.retryable());
}

// Only a server has sessions to lose.
class ServerSessionTest : public ConnectionErrorsTest {};

TEST_P(ServerSessionTest, AfterTheServerEndsTheSessionTheNextActionConnectsAgain) {
    auto admin = otherClient();
    // The second argument makes the server wait up to 5000 ms for the session to be gone, and true
    // confirms it, so the next statement surely meets a dead session.
    auto endSession = [&](const QVariant& pid) {
        ASSERT_TRUE(admin->scalar("select pg_terminate_backend(?, 5000)", {pid}).toBool());
    };
    auto insert = conn->prepare("insert into t (id, n) values (?, 0)");
    endSession(conn->scalar("select pg_backend_pid()"));
    EXPECT_EQ(conn->scalar("select count(*) from t").toInt(), 1);
    insert.exec({2});  // prepared again in the new session

    {
        Transaction t(*conn);
        conn->exec("delete from t");
        // The pid is asked for again because the reconnection above gave this client a different
        // session.
        endSession(conn->scalar("select pg_backend_pid()"));
        const DbError e = errorOf([&] { conn->exec("delete from t"); });
        EXPECT_EQ(e.kind(), DbErrorKind::ConnectionLost) << e.what();
        const auto s = settings();
        EXPECT_EQ(e.text(), "与数据库服务器 " + s.host + ":" + QString::number(s.port) +
                                " 的连接已断开（服务器停止了，或连接被中止），本次操作没有完成，请稍后再试。");
    }
    EXPECT_FALSE(conn->inTransaction());
    // Two rows remain: id 1 from SetUp and id 2 from the prepared insert.
    EXPECT_EQ(conn->scalar("select count(*) from t").toInt(), 2) << "the cut-off transaction changed nothing";
}

// No server listens on a closed port: an outage, said in Chinese.
TEST(PostgresConnection, AServerThatDoesNotAnswerIsToldInChinese) {
    int closedPort = 0;
    {
        // Listening without a port number lets the system pick a free one; the probe closes at the
        // end of this block, leaving a port nobody listens on.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        closedPort = probe.serverPort();
    }
    Connection c;
    try {
        c.open(tl::db::ConnectionSettings::fromServerText("127.0.0.1:" + QString::number(closedPort), "tl", "pw", "tlm",
                                                          {}));
        FAIL() << "connected to a closed port";
    } catch (const DbError& e) {
        EXPECT_EQ(e.text(), "无法连接数据库服务器 127.0.0.1:" + QString::number(closedPort) + "：服务器没有响应。");
        EXPECT_EQ(e.kind(), DbErrorKind::ConnectionLost);
    }
    EXPECT_FALSE(c.isOpen());
}

TL_ENGINES(ConnectionErrorsTest);
INSTANTIATE_TEST_SUITE_P(Engines, ServerSessionTest, ::testing::Values(tl::db::Engine::Postgres), tl::test::engine_name);

}  // namespace tl::test
