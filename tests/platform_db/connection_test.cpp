#include "db_test.h"

#include <QFile>

using tl::db::Connection;
using tl::db::ConnectionSettings;
using tl::db::DbError;
using tl::db::Engine;
using tl::db::Transaction;
namespace admin = tl::db::server_admin;

namespace tl::test {

TEST(ConnectionSettings, ServerTextChoosesEngineFolderAndPort) {
    struct Case {
        QString server;
        Engine engine;
        QString folder, host;
        int port;
    } cases[] = {
        {"sqlite", Engine::Sqlite, "/def", "", 5432},
        {" SQLite ", Engine::Sqlite, "/def", "", 5432},
        {"sqlite:/srv/books", Engine::Sqlite, "/srv/books", "", 5432},
        {"dbhost", Engine::Postgres, "", "dbhost", 5432},
        {"dbhost:6543", Engine::Postgres, "", "dbhost", 6543},
        {"[::1]:6543", Engine::Postgres, "", "::1", 6543},
    };
    for (const Case& c : cases) {
        const auto s = ConnectionSettings::fromServerText(c.server, "u", "p", "tlm", "/def");
        EXPECT_EQ(s.engine, c.engine) << c.server.toStdString();
        EXPECT_EQ(s.sqliteFolder, c.folder) << c.server.toStdString();
        EXPECT_EQ(s.host, c.host) << c.server.toStdString();
        EXPECT_EQ(s.port, c.port) << c.server.toStdString();
        EXPECT_EQ(s.database, "tlm");
    }
}

TEST(SqliteConnection, RefusesMissingDatabaseWithoutCreatingIt) {
    QTemporaryDir dir;
    Connection c;
    auto s = ConnectionSettings::fromServerText("sqlite", "", "", "absent", dir.path());
    try {
        c.open(s);
        FAIL() << "opened a database that does not exist";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.text().contains("\"absent\" does not exist")) << e.what();
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("absent.db")));
    s.database.clear();
    EXPECT_THROW(c.open(s), DbError);
    EXPECT_FALSE(c.isOpen());
}

class ConnectionTest : public DbTest {};

TEST_P(ConnectionTest, ServerAdminCreatesChecksAndDropsByValidNameOnly) {
    const QString name = unique_db_name("adm");
    EXPECT_FALSE(admin::databaseExists(server(), name));
    admin::createDatabase(server(), name);
    EXPECT_TRUE(admin::databaseExists(server(), name));
    EXPECT_THROW(admin::createDatabase(server(), name), DbError);
    admin::dropDatabase(server(), name);
    EXPECT_FALSE(admin::databaseExists(server(), name));
    for (const char* bad : {"x\"; drop database postgres; --", "a b", "", "1abc", "../etc"})
        EXPECT_THROW(admin::createDatabase(server(), bad), DbError) << bad;
}

TEST_P(ConnectionTest, UnknownDatabaseGivesTheDriversText) {
    auto s = settings();
    s.database = "no_such_db_here";
    Connection c;
    try {
        c.open(s);
        FAIL();
    } catch (const DbError& e) {
        EXPECT_TRUE(e.text().contains("does not exist")) << e.what();
    }
}

TEST_P(ConnectionTest, SeveralStatementsRunInOneTransaction) {
    conn->exec("create table t (a varchar(20) not null); insert into t values ('x;y'); insert into t values ('-- z')");
    EXPECT_EQ(conn->scalar("select count(*) from t").toInt(), 2);
    EXPECT_THROW(conn->exec("insert into t values ('kept?'); insert into t values (null)"), DbError);
    EXPECT_EQ(conn->scalar("select count(*) from t").toInt(), 2) << "the first statement must roll back too";
    EXPECT_EQ(text("select a from t where a like '%;%'"), "x;y");
}

TEST_P(ConnectionTest, PositionalAndNamedParametersBindInOrder) {
    conn->exec("create table t (a integer, b varchar(20))");
    conn->exec("insert into t values (?, ?)", {1, "one"});
    conn->exec("insert into t values (:n, :name); insert into t values (:n + 10, :name)", {2, "two"});
    EXPECT_EQ(conn->execCount("update t set b = b || '!' where a > ?", {1}), 2);
    EXPECT_EQ(text("select b from t where a = :a and b <> ':a'", {12}), "two!");
    EXPECT_THROW(conn->exec("insert into t values (?, ?)", {1}), DbError);
}

TEST_P(ConnectionTest, OperatorTextInBoundValuesChangesNothing) {
    conn->exec("create table t (name varchar(40))");
    conn->exec("insert into t values ('plain')");
    const QStringList nasty = {"O'Brien", "100%", "back\\slash", "x'); delete from t; --", "a_b", "?:x"};
    for (const QString& v : nasty) conn->exec("insert into t values (?)", {v});
    EXPECT_EQ(conn->scalar("select count(*) from t").toInt(), 1 + nasty.size());
    for (const QString& v : nasty) {
        EXPECT_EQ(text("select name from t where name = ?", {v}), v);
        EXPECT_EQ(conn->scalar("select count(*) from t where name like ?", {v}).toInt(), 1) << v.toStdString();
        EXPECT_EQ(conn->scalar("select count(*) from t where (name like '%' || ? || '%') and 1 = ?", {v, 1}).toInt(), 1)
            << v.toStdString();
    }
}

TEST_P(ConnectionTest, LikeIgnoresLetterCaseOutsideQuotes) {
    conn->exec("create table t (name varchar(20))");
    conn->exec("insert into t values ('Apple'); insert into t values ('PEAR')");
    EXPECT_EQ(conn->scalar("select count(*) from t where name like 'ap%' or name LIKE ?", {"%ea%"}).toInt(), 2);
    EXPECT_EQ(conn->scalar("select count(*) from t where name not like '%A%'").toInt(), 0);
    EXPECT_EQ(text("select 'like' || ' x'"), "like x");
}

TEST_P(ConnectionTest, NestedTransactionsUndoOnlyTheirOwnWork) {
    conn->exec("create table t (a integer)");
    {
        Transaction outer(*conn);
        conn->exec("insert into t values (1)");
        {
            Transaction inner(*conn);
            conn->exec("insert into t values (2)");
            EXPECT_THROW(conn->exec("insert into nosuch values (3)"), DbError);
        }  // not committed: rolls back to where it began
        conn->exec("insert into t values (4)");
        outer.commit();
    }
    EXPECT_EQ(conn->scalar("select sum(a) from t").toInt(), 5);
    {
        Transaction outer(*conn);
        Transaction inner(*conn);
        conn->exec("insert into t values (100)");
        inner.commit();
    }  // the outer level rolls back what the inner one committed
    EXPECT_EQ(conn->scalar("select sum(a) from t").toInt(), 5);
    EXPECT_FALSE(conn->inTransaction());
}

TEST_P(ConnectionTest, SettledCallbacksHearTheOutermostOutcome) {
    QStringList heard;
    auto note = [&](const QString& who) { return [&heard, who](bool ok) { heard << who + (ok ? "+" : "-"); }; };
    conn->whenSettled(note("now"));
    {
        Transaction outer(*conn);
        {
            Transaction released(*conn);
            conn->whenSettled(note("released"));
            released.commit();
        }
        {
            Transaction undone(*conn);
            conn->whenSettled(note("undone"));
        }
        EXPECT_EQ(heard, QStringList({"now+", "undone-"})) << "a released level waits for the outermost outcome";
    }
    EXPECT_EQ(heard, QStringList({"now+", "undone-", "released-"}));
    {
        Transaction t(*conn);
        conn->whenSettled(note("kept"));
        t.commit();
    }
    EXPECT_EQ(heard.last(), "kept+");
}

TEST_P(ConnectionTest, ValuesArriveAsTheWindowsReadThem) {
    conn->exec("create table t (bit_en integer, je numeric(18,4), rq timestamp, name varchar(10))");
    conn->exec("insert into t values (1, 12.5, '2024-03-31 08:09:10', null)");
    const auto rs = conn->select("select bit_en, je, rq, name, je * 2 as twice from t");
    ASSERT_EQ(rs.rows.size(), 1);
    const QVariantList& r = rs.rows[0];
    EXPECT_EQ(tl::db::valueText(r[0]), "1");
    EXPECT_EQ(r[1].typeId(), QMetaType::Double);
    EXPECT_EQ(tl::db::valueText(r[1]), "12.5");
    EXPECT_EQ(tl::db::valueText(r[4]), "25");
    EXPECT_EQ(tl::db::valueText(r[2]), "2024-03-31 08:09:10");
    EXPECT_EQ(tl::db::valueText(r[3]), "");
    EXPECT_TRUE(conn->scalar("select name from t where 1 = 0").isNull());
}

TL_ENGINES(ConnectionTest);

}  // namespace tl::test
