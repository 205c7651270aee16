/*
 * Runs the database layer against SQLite and PostgreSQL and expects one behaviour from both, from
 * parsing the server text to opening, binding, transactions and kept prepared statements. The
 * parameterised tests take their engine from GetParam() and mostly work through conn, the
 * fixture's open connection, on a table t they create themselves. Failures are expected as
 * DbError, whose text and kind are compared where a user would read them. Transaction objects undo
 * their level when they leave scope without commit(), so the inner blocks in these tests are part
 * of what is tested.
 */
#include "db_test.h"

#include "platform/db/database_names.h"
#include "platform/db/dataset.h"

#include <QFile>

using tl::db::Access;
using tl::db::Connection;
using tl::db::ConnectionSettings;
using tl::db::DbError;
using tl::db::Engine;
using tl::db::Transaction;
namespace admin = tl::db::server_admin;

namespace tl::test {

TEST(ConnectionSettings, ServerTextChoosesEngineFolderAndPort) {
    // The rows cover trimming and letter case (" SQLite "), a folder after "sqlite:", and a port
    // after the last colon. The brackets in "[::1]:6543" keep the address's own colons apart from
    // the port and are gone from the host. The SQLite rows expect port 5432 too: the default is
    // filled in whatever the engine.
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
    // A bare "sqlite" names no folder, so the last argument is used and the file looked for is
    // absent.db in the temporary folder.
    auto s = ConnectionSettings::fromServerText("sqlite", "", "", "absent", dir.path());
    try {
        c.open(s);
        // FAIL() returns from the test; without it an open() that succeeded would skip the catch
        // block and its checks unnoticed.
        FAIL() << "opened a database that does not exist";
    } catch (const DbError& e) {
        EXPECT_EQ(e.text(), "数据库“absent”不存在（找不到文件 " + dir.filePath("absent.db") + "）。");
        EXPECT_EQ(e.kind(), tl::db::DbErrorKind::ConnectionRefused);
    }
    // SQLite by default creates the file it is asked to open, so a mistyped name would become an
    // empty database. The refusal has to come before that happens.
    EXPECT_FALSE(QFile::exists(dir.filePath("absent.db")));
    // An empty database name is refused as well, and after two failed attempts the same object
    // still reports itself closed.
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
    // Creating is not "create if missing": a name already taken is an error on both engines, so a
    // caller cannot take over an existing database by accident.
    EXPECT_THROW(admin::createDatabase(server(), name), DbError);
    admin::dropDatabase(server(), name);
    EXPECT_FALSE(admin::databaseExists(server(), name));
    // Names are refused, not escaped: a quote, a space, an empty name, a leading digit and a path.
    // On SQLite the name becomes part of a file path, which is why "../etc" belongs here as well.
    for (const char* bad : {"x\"; drop database postgres; --", "a b", "", "1abc", "../etc"})
        EXPECT_THROW(admin::createDatabase(server(), bad), DbError) << bad;
}

// A database that is not there is the configuration's fault, said in Chinese.
TEST_P(ConnectionTest, AMissingDatabaseIsARefusalToldInChinese) {
    auto s = settings();
    s.database = "no_such_db_here";
    Connection c;
    try {
        c.open(s);
        FAIL();
    } catch (const DbError& e) {
        // The whole message is compared, so a change of wording must be made here too. SQLite
        // names the file it looked for, PostgreSQL the host and port, but the kind is the same for
        // both.
        EXPECT_EQ(e.text(),
                  GetParam() == Engine::Sqlite
                      ? "数据库“no_such_db_here”不存在（找不到文件 " +
                            tl::db::sqliteDatabasePath(s.sqliteFolder, s.database) + "）。"
                      : "数据库服务器 " + s.host + ":" + QString::number(s.port) + " 上没有数据库“no_such_db_here”。");
        EXPECT_EQ(e.kind(), tl::db::DbErrorKind::ConnectionRefused);
    }
}

TEST_P(ConnectionTest, SeveralStatementsRunInOneTransaction) {
    // One text holds three statements. The semicolon in 'x;y' and the dashes in '-- z' sit inside
    // quotes, so they must neither split the text nor start a comment; otherwise fewer than two
    // rows arrive.
    conn->exec("create table t (a varchar(20) not null); insert into t values ('x;y'); insert into t values ('-- z')");
    EXPECT_EQ(conn->scalar("select count(*) from t").toInt(), 2);
    // The first insert is valid alone and the second breaks "not null". Both are undone, so the
    // count stays at 2 and not 3.
    EXPECT_THROW(conn->exec("insert into t values ('kept?'); insert into t values (null)"), DbError);
    EXPECT_EQ(conn->scalar("select count(*) from t").toInt(), 2) << "the first statement must roll back too";
    EXPECT_EQ(text("select a from t where a like '%;%'"), "x;y");
}

TEST_P(ConnectionTest, PositionalAndNamedParametersBindInOrder) {
    conn->exec("create table t (a integer, b varchar(20))");
    conn->exec("insert into t values (?, ?)", {1, "one"});
    // A named parameter takes one value however often it appears, even across statements: :n is 2
    // and :name is "two" in both, giving the rows (2, two) and (12, two).
    conn->exec("insert into t values (:n, :name); insert into t values (:n + 10, :name)", {2, "two"});
    // Of a = 1, 2 and 12, two are above 1, so execCount reports 2 and both texts become "two!".
    EXPECT_EQ(conn->execCount("update t set b = b || '!' where a > ?", {1}), 2);
    // The ':a' in quotes is plain text. If it were counted as a parameter, or replaced, the single
    // value 12 would no longer fit the statement.
    EXPECT_EQ(text("select b from t where a = :a and b <> ':a'", {12}), "two!");
    EXPECT_THROW(conn->exec("insert into t values (?, ?)", {1}), DbError);
}

TEST_P(ConnectionTest, OperatorTextInBoundValuesChangesNothing) {
    conn->exec("create table t (name varchar(40))");
    conn->exec("insert into t values ('plain')");
    // Characters that mean something to SQL, to LIKE or to the parameter parser: a quote, both
    // wildcards, a backslash, a statement end with a comment, and the two parameter markers.
    const QStringList nasty = {"O'Brien", "100%", "back\\slash", "x'); delete from t; --", "a_b", "?:x"};
    for (const QString& v : nasty) conn->exec("insert into t values (?)", {v});
    // 1 + 6 = 7 rows: the text containing "delete from t" was stored, not run.
    EXPECT_EQ(conn->scalar("select count(*) from t").toInt(), 1 + nasty.size());
    for (const QString& v : nasty) {
        EXPECT_EQ(text("select name from t where name = ?", {v}), v);
        // PostgreSQL's LIKE takes a backslash as an escape by default, so "back\slash" as a
        // pattern would look for "backslash" and miss its row. One match on both engines means the
        // backslash stands for itself.
        EXPECT_EQ(conn->scalar("select count(*) from t where name like ?", {v}).toInt(), 1) << v.toStdString();
        // Here the pattern is an expression with a further condition and parameter behind it.
        // Whatever is done to LIKE must cover the expression as a whole and leave the second value
        // bound to its own marker.
        EXPECT_EQ(conn->scalar("select count(*) from t where (name like '%' || ? || '%') and 1 = ?", {v, 1}).toInt(), 1)
            << v.toStdString();
    }
}

TEST_P(ConnectionTest, LikeIgnoresLetterCaseOutsideQuotes) {
    conn->exec("create table t (name varchar(20))");
    conn->exec("insert into t values ('Apple'); insert into t values ('PEAR')");
    // 'ap%' finds Apple and the bound "%ea%" finds PEAR, which makes 2. PostgreSQL's own LIKE
    // distinguishes case and would find neither.
    EXPECT_EQ(conn->scalar("select count(*) from t where name like 'ap%' or name LIKE ?", {"%ea%"}).toInt(), 2);
    EXPECT_EQ(conn->scalar("select count(*) from t where name not like '%A%'").toInt(), 0);
    // The word like inside a quoted text is data and has to come back unchanged.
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
            // On PostgreSQL an error makes the surrounding transaction refuse further statements
            // until it rolls back to a savepoint. The inner level's rollback is what lets the
            // insert of 4 below succeed.
            EXPECT_THROW(conn->exec("insert into nosuch values (3)"), DbError);
        }  // not committed: rolls back to where it began
        conn->exec("insert into t values (4)");
        outer.commit();
    }
    // 1 + 4 = 5: the 2 went with the inner level.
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
    // who is captured by value because the callback may run long after note() returned; heard is
    // captured by reference and outlives the transactions below.
    auto note = [&](const QString& who) { return [&heard, who](bool ok) { heard << who + (ok ? "+" : "-"); }; };
    // With no transaction open there is nothing to wait for, so the callback runs at once with
    // true and records "now+".
    conn->whenSettled(note("now"));
    {
        Transaction outer(*conn);
        {
            Transaction released(*conn);
            // After its level commits, this callback passes to the outer level and hears that
            // outcome instead. The outer one is left without commit(), so it finally records
            // "released-" although its own level committed.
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
    // je * 2 is an expression, and SQLite gives an expression no declared column type, so its
    // value takes a different route from je itself.
    const auto rs = conn->select("select bit_en, je, rq, name, je * 2 as twice from t");
    ASSERT_EQ(rs.rows.size(), 1);
    const QVariantList& r = rs.rows[0];
    EXPECT_EQ(tl::db::valueText(r[0]), "1");
    EXPECT_EQ(r[1].typeId(), QMetaType::Double);
    // numeric(18,4) is written by PostgreSQL as 12.5000; the text shown has no trailing zeros on
    // either engine.
    EXPECT_EQ(tl::db::valueText(r[1]), "12.5");
    EXPECT_EQ(tl::db::valueText(r[4]), "25");
    EXPECT_EQ(tl::db::valueText(r[2]), "2024-03-31 08:09:10");
    EXPECT_EQ(tl::db::valueText(r[3]), "");
    // No row at all gives a null value rather than an error.
    EXPECT_TRUE(conn->scalar("select name from t where 1 = 0").isNull());
}

// Texts repeat down a report's rows and a repeat shares the string read before it: each
// cell still holds its own text, and changing one leaves the rows that shared it alone.
TEST_P(ConnectionTest, RepeatedTextsComeBackWhole) {
    conn->exec("create table t (k integer, name varchar(10))");
    // The order puts near-equal neighbours together: empty beside null, "ab" before "a", "中文"
    // before its own beginning "中", and the number 5 before the text "5". A comparison by length
    // alone or by prefix alone would hand a cell its neighbour's text.
    const QVariantList names{"a", "a", "b", "", "", QVariant(), "", "ab", "a", "中文", "中文", "中", 5, 5, "5"};
    for (int k = 0; k < names.size(); ++k) conn->exec("insert into t values (?, ?)", {k, names[k]});
    tl::db::Dataset rows(conn.get());
    rows.open("select name from t order by k");
    ASSERT_EQ(rows.recordCount(), names.size());
    for (int k = 0; k < names.size(); ++k) {
        // Null and empty text both read as "" through valueText, so null needs a check of its own.
        EXPECT_EQ(rows.value(k, 0).isNull(), names[k].isNull()) << k;
        EXPECT_EQ(tl::db::valueText(rows.value(k, 0)), tl::db::valueText(names[k])) << k;
    }
    rows.first();
    rows.edit();
    rows.setValue("name", "b");
    rows.post();
    EXPECT_EQ(rows.value(0, 0).toString(), "b");
    EXPECT_EQ(rows.value(1, 0).toString(), "a");
}

TEST_P(ConnectionTest, BoundValuesComeBackAsBound) {
    conn->exec("create table t (k integer, s varchar(20), n bigint, d numeric(18,4), rq timestamp)");
    const QDateTime moment(QDate(2024, 2, 29), QTime(23, 59, 58));
    // The large integer is 2^53 + 1, the first whole number a double cannot hold. It comes back
    // intact only if it does not pass through a double on the way.
    const QVariantList row = {1, "汉字 ok", Q_INT64_C(9007199254740993), 2.5, moment};
    conn->exec("insert into t values (?, ?, ?, ?, ?)", row);
    // QString("") is empty but not null and stays a text, while the invalid QDateTime becomes
    // null. QString() in the next insert is null, so only row 3 is counted by "s is null".
    conn->exec("insert into t values (?, ?, ?, ?, ?)", {2, QString(""), QVariant(), QVariant(), QDateTime()});
    conn->exec("insert into t (k, s) values (?, ?)", {3, QString()});
    const auto rs = conn->select("select s, n, d, rq from t order by k");
    ASSERT_EQ(rs.rows.size(), 3);
    EXPECT_EQ(rs.rows[0][0].toString(), "汉字 ok");
    EXPECT_EQ(rs.rows[0][1].toLongLong(), Q_INT64_C(9007199254740993));
    EXPECT_EQ(rs.rows[0][2].toDouble(), 2.5);
    EXPECT_EQ(tl::db::valueText(rs.rows[0][3]), "2024-02-29 23:59:58");
    EXPECT_EQ(conn->scalar("select count(*) from t where s = '' and n is null and rq is null").toInt(), 1)
        << "an empty text stays a text; an invalid date is null";
    EXPECT_EQ(conn->scalar("select count(*) from t where s is null").toInt(), 1) << "a null text is null";
}

TEST_P(ConnectionTest, AReadTransactionNeverMakesAnotherClientsSaveWait) {
    conn->exec("create table t (n integer)");
    conn->exec("insert into t values (1)");
    auto s = settings();
    s.lockTimeoutMs = 300;  // a save that had to wait for the reader would fail
    Connection writer;
    writer.open(s);
    Transaction reading(*conn, Access::Read);
    // This read comes before the writer saves, so the later count has a snapshot to stay with: by
    // then the table holds three committed rows and the reader still sees 1.
    EXPECT_EQ(conn->scalar("select count(*) from t").toInt(), 1);
    {
        Transaction saving(writer);
        writer.exec("insert into t values (2)");
        saving.commit();
    }
    writer.exec("insert into t values (3)");
    EXPECT_EQ(conn->scalar("select count(*) from t").toInt(), 1) << "the reader reads one snapshot";
    // The braces matter: with round brackets, C++ would read the statement as the declaration of a
    // pointer named conn and no transaction would be started.
    EXPECT_THROW(Transaction{*conn}, DbError) << "no write level inside a read transaction";
    EXPECT_THROW(conn->exec("insert into t values (4)"), DbError) << "no write inside a read transaction";
}

TEST_P(ConnectionTest, APreparedStatementRunsOncePerRow) {
    conn->exec("create table t (a integer, b varchar(10))");
    auto insert = conn->prepare("insert into t values (:a, :b)");
    {
        Transaction t(*conn);
        for (int i = 0; i < 50; ++i) insert.exec({i, QString("n%1").arg(i)});
        t.commit();
    }
    // The rows run from (0, n0) to (49, n49). Comparing b with 'n' || a shows that both values of
    // a row were rebound together, not just that 50 rows arrived.
    EXPECT_EQ(conn->scalar("select count(*) from t where b = 'n' || a").toInt(), 50);
    EXPECT_EQ(conn->prepare("update t set b = ? where a < ?").execCount({"x", 10}), 10);
    // A wrong number of values is refused at exec, several statements in one text already at
    // prepare.
    EXPECT_THROW(insert.exec({1}), DbError);
    EXPECT_THROW(conn->prepare("insert into t values (1, 'a'); insert into t values (2, 'b')"), DbError);
    EXPECT_THROW(conn->prepare("insert into nosuch values (?)"), DbError) << "refused when prepared";
}

// Statements are kept prepared per connection; what they read must follow the tables.
TEST_P(ConnectionTest, KeptStatementsFollowTheTablesTheyRead) {
    conn->exec("create table t (a integer)");
    conn->exec("insert into t values (?)", {1});
    const QString all = "select * from t where a = ?";
    EXPECT_EQ(conn->select(all, {1}).columns, QStringList({"a"}));
    conn->exec("alter table t add column b integer");
    EXPECT_EQ(conn->select(all, {1}).columns, QStringList({"a", "b"}));
    conn->exec("drop table t");
    EXPECT_THROW(conn->select(all, {1}), DbError);
    // The new table has the old name but another second column, so a statement kept from before
    // the drop would describe the wrong shape.
    conn->exec("create table t (a integer, c varchar(5))");
    conn->exec("insert into t values (?, ?)", {1, "x"});
    EXPECT_EQ(conn->select(all, {1}).rows.value(0), QVariantList({1, "x"}));
}

TEST_P(ConnectionTest, MoreDistinctStatementsThanAreKeptStillRunRight) {
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 300; ++i)
            ASSERT_EQ(conn->scalar(QString("select ? + %1").arg(i), {1}).toInt(), i + 1) << round << " " << i;
}

// A text run again is kept prepared (on PostgreSQL a named statement of the session, also
// without values), at most kCachedStatements of them, and every run gives its own answer.
TEST_P(ConnectionTest, StatementsRunAgainArePreparedOnceAndNoMoreAreKept) {
    // pg_prepared_statements lists only the session that asks, so the lookup must go through conn.
    // The pattern is a bound value, which keeps it out of the lookup's own text; otherwise the
    // lookup could count itself.
    const auto preparedLike = [&](const QString& text) {
        return conn->scalar("select count(*) from pg_prepared_statements where statement like ?", {text}).toInt();
    };
    for (int run = 0; run < 3; ++run)
        EXPECT_EQ(conn->scalar("select 40 + 2 as answer_once").toInt(), 42);
    if (GetParam() == Engine::Postgres) {
        EXPECT_EQ(preparedLike("%answer_once%"), 1);
    }
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 300; ++i)
            ASSERT_EQ(conn->scalar(QString("select %1 as distinct_text").arg(i)).toInt(), i) << round << " " << i;
    if (GetParam() == Engine::Postgres) {
        EXPECT_LE(conn->scalar("select count(*) from pg_prepared_statements").toInt(), Connection::kCachedStatements);
    }
}

// A text without values that handed over many rows stays plain text when it comes again: a
// prepared statement's EXECUTE would hold all its rows before sending the first. Every run
// gives its rows; a text of few rows is still prepared.
TEST_P(ConnectionTest, TextsOfManyRowsAreNotPrepared) {
    if (GetParam() == Engine::Sqlite) GTEST_SKIP() << "SQLite prepares every statement on the client";
    const auto preparedLike = [&](const QString& text) {
        return conn->scalar("select count(*) from pg_prepared_statements where statement like ?", {text}).toInt();
    };
    // The alias is there to be searched for later: it makes the statement's text recognisable in
    // the server's list.
    const QString many = "select k as many_rows from generate_series(1, 5000) k order by k";
    const QString few = "select k as few_rows from generate_series(1, 50) k order by k";
    for (int run = 0; run < 3; ++run) {
        const tl::db::ResultSet rows = conn->select(many);
        ASSERT_EQ(rows.rows.size(), 5000) << run;
        // The last value as well as the count shows that the rows arrived complete and in order in
        // the repeated runs too.
        EXPECT_EQ(rows.rows.last().value(0).toInt(), 5000) << run;
        EXPECT_EQ(conn->select(few).rows.size(), 50) << run;
    }
    EXPECT_EQ(preparedLike("%many_rows%"), 0);
    EXPECT_EQ(preparedLike("%few_rows%"), 1);
}

// A kept statement whose table changed shape, here or on another connection, inside a
// transaction rolled back, or that the session lost, is prepared again: the connection
// keeps working and every read gives the table's columns as they are.
TEST_P(ConnectionTest, KeptStatementsSurviveSchemaChangesRollbacksAndLostStatements) {
    conn->exec("create table t (a integer)");
    conn->exec("insert into t values (1)");
    const QString all = "select * from t";
    const auto columns = [&] { return conn->select(all).columns.join(','); };
    EXPECT_EQ(columns(), "a");
    EXPECT_EQ(columns(), "a");  // now kept prepared
    {
        Transaction t(*conn);
        conn->exec("alter table t add column b integer");
        // The statement kept for "a" is stale from here on, and after the rollback the one for
        // "a,b" is, so both directions need a fresh prepare.
        EXPECT_EQ(columns(), "a,b") << "a change of the schema in the transaction";
        EXPECT_EQ(columns(), "a,b");
    }  // rolled back
    EXPECT_EQ(columns(), "a") << "after the rollback";
    Connection other;
    other.open(settings());
    other.exec("alter table t add column c integer");
    EXPECT_EQ(columns(), "a,c") << "a change made by another connection";
    other.exec("alter table t add column d integer");
    if (GetParam() == Engine::Postgres) {
        // PostgreSQL fails the transaction in which a stale statement runs, so a retry there could
        // not succeed. The error reaches the caller, t rolls back on leaving the block, and the
        // next read prepares again.
        Transaction t(*conn);
        EXPECT_THROW(columns(), DbError) << "a stale statement inside a transaction fails that transaction";
    }
    EXPECT_EQ(columns(), "a,c,d") << "and the connection goes on";
    // This drops the session's prepared statements on the server without going through the
    // connection's own record of them.
    if (GetParam() == Engine::Postgres) conn->exec("deallocate all");
    EXPECT_EQ(columns(), "a,c,d") << "a statement the session lost";
    EXPECT_EQ(conn->scalar("select count(*) from t").toInt(), 1);
}

TEST_P(ConnectionTest, AnSqliteSessionLeavesStatisticsOfTheTablesItRead) {
    if (GetParam() != Engine::Sqlite) GTEST_SKIP() << "PostgreSQL gathers its own";
    conn->exec("create table t (a integer primary key, b integer)");
    conn->exec("create index t_b on t (b)");
    // b is x % 10 over 2000 rows, so a single value such as 3 occurs 2000 / 10 = 200 times.
    conn->exec("with recursive r(x) as (select 1 union all select x + 1 from r where x < 2000) "
               "insert into t select x, x % 10 from r");
    EXPECT_EQ(text("select count(*) from t where b = 3"), "200");
    // The statistics are looked for after a close and a new open, so they must have been stored in
    // the database file and not just held by the first session.
    conn->close();
    conn->open(settings());
    EXPECT_EQ(text("select count(*) from sqlite_stat1 where tbl = 't' and idx = 't_b'"), "1");
}

TL_ENGINES(ConnectionTest);

}  // namespace tl::test
