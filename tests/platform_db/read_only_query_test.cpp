// A text from outside the program is read by each engine's own rules, runs only as one select,
// and is held to one statement by the server itself: nothing in it outlives its read.
#include "db_test.h"

#include "platform/db/read_only_query.h"
#include "platform/db/sql_text.h"

using tl::db::DbError;
using tl::db::Engine;

namespace tl::test {

namespace {

// The first word of each statement the engine would read in `sql`, parted by commas, and
// "…" where the text ends inside a quoted form or comment.
QString reading(const QString& sql, Engine engine) {
    const tl::db::sqltext::Script script = tl::db::sqltext::parse(sql, engine);
    QStringList words;
    for (const tl::db::sqltext::Statement& st : script.statements) words << st.firstWord;
    return words.join(u',') + (script.complete ? "" : "…");
}

}  // namespace

// Where a statement ends on each engine, the forms each knows, and the one select: a text
// that hides a second statement on one engine hides nothing from the reading of that engine.
TEST(SqlText, EachEngineReadsTheFormsItKnows) {
    const struct {
        const char* what;
        QString sql;
        QString sqlite;
        QString postgres;
    } cases[] = {
        {"one select", "select 1", "select", "select"},
        {"leading comments", "  -- the installation's query\n /* note */ SELECT a from t where x = ';'", "select",
         "select"},
        {"a closing ';'", "select 1;", "select", "select"},
        {"a second statement", "select 1; delete from t", "select,delete", "select,delete"},
        {"a statement that writes", "delete from t", "delete", "delete"},
        {"another first word", "with d as (delete from t returning *) select * from d", "with", "with"},
        {"nothing", "", "", ""},
        {"a first word in brackets", "(select 1) union (select 2)", "select", "select"},
        {"doubled quotes stay inside", "select 'it''s; fine', \"a;\"\"b\" from t", "select", "select"},
        {"an E'' text takes a quote after a backslash", "select E'\\''; commit; update t set a = 1; --'", "select",
         "select,commit,update"},
        {"so does e''", "select e'\\''; reset role; --'", "select", "select,reset"},
        {"E ending a longer name opens no E'' text", "select xe'\\''; commit; --'", "select", "select"},
        {"U&'' reads as a plain text", "select U&'\\'; commit; --'", "select,commit", "select,commit"},
        {"a dollar-quoted body", "select $$'$$; commit; --'", "select", "select,commit"},
        {"a tagged body holds $$", "select $q$ $$; $q$ as b; set role none", "select,,set", "select,set"},
        {"$1 opens no body", "select $1; commit; select $1", "select,commit,select", "select,commit,select"},
        {"a$$ is a name", "select a$$; commit; --$$", "select,commit", "select,commit"},
        {"PostgreSQL's comments nest", "select 1 /* a /* b */ ; commit -- */", "select,commit", "select"},
        {"a nested comment before the first word", "/* /* */ select */ update t set a = 1", "select", "update"},
        {"a carriage return ends a PostgreSQL line comment", "select 1 --x\r; commit", "select", "select,commit"},
        {"SQLite's [name]", "select [x']; delete from t; select [']", "select,delete,select", "select"},
        {"SQLite's `name`", "select `x'`; delete from t; select `'`", "select,delete,select", "select"},
        {"an open text", "select 'a", "select…", "select…"},
        {"an open name", "select \"a", "select…", "select…"},
        {"an open comment", "select 1 /* x", "select…", "select…"},
        {"an open E'' text", "select E'\\'", "select", "select…"},
        {"an open body", "select $$ x", "select", "select…"},
        {"an open nested comment", "select 1 /* /* */", "select", "select…"},
        {"an open [name]", "select [a", "select…", "select"},
    };
    for (const auto& c : cases) {
        for (const auto& [engine, expected] :
             {std::pair{Engine::Sqlite, c.sqlite}, std::pair{Engine::Postgres, c.postgres}}) {
            const char* name = engine == Engine::Sqlite ? "SQLite" : "PostgreSQL";
            EXPECT_EQ(reading(c.sql, engine), expected) << c.what << " on " << name;
            EXPECT_EQ(tl::db::is_single_select(c.sql, engine), expected == u"select") << c.what << " on " << name;
        }
    }
}

// Inside the forms nothing is a placeholder or a LIKE, and the text around them keeps its
// values, its ILIKE and its patterns.
TEST(SqlText, PlaceholdersAndLikeOutsideTheFormsOnly) {
    const tl::db::sqltext::Script script = tl::db::sqltext::parse(
        "select :a, E'\\':b like ?', $t$ ? $t$, ? from t /* ? /* ? */ */ where x like ?", Engine::Postgres, true);
    ASSERT_EQ(script.statements.size(), 1);
    EXPECT_EQ(script.slotCount, 3);
    EXPECT_EQ(script.patternSlots, QVector<int>{2});
    EXPECT_EQ(script.statements[0].text,
              "select ?, E'\\':b like ?', $t$ ? $t$, ? from t /* ? /* ? */ */ where x ILIKE ?");
}

class ReadOnlyQueryTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        if (IsSkipped()) return;
        conn->exec("create table t (a integer)");
        conn->exec("insert into t values (1)");
    }
    int a() { return conn->scalar("select a from t").toInt(); }
};

// Where the server would read a text otherwise than the program (here a session whose
// quoted texts take a backslash as an escape, as the program's sessions never do), the
// server's reading decides: a text it reads as more than one statement is refused before
// any of it runs, so a hidden commit cannot end the read and let the write after it through.
TEST_P(ReadOnlyQueryTest, TheServerRefusesATextThatIsMoreThanOneStatement) {
    if (GetParam() == Engine::Sqlite) GTEST_SKIP() << "SQLite compiles one statement and refuses a tail itself";
    conn->exec("set standard_conforming_strings = off");
    const QString hidden = "select 'x\\''; commit; update t set a = 2; --'";
    ASSERT_TRUE(tl::db::is_single_select(hidden, Engine::Postgres)) << "the program reads one select";
    EXPECT_THROW(tl::db::run_read_only(*conn, [&] { conn->select(hidden); }), DbError);
    conn->exec("set standard_conforming_strings = on");
    EXPECT_EQ(a(), 1);
    EXPECT_FALSE(conn->inTransaction());
    EXPECT_EQ(conn->scalar("select count(*) from t where a = 1").toInt(), 1) << "the session goes on";
}

// The read is a transaction of its own that keeps nothing: a setting its statement made for
// the session goes with it; a write is refused, also inside a function; and it does not run
// inside a write transaction, where it could not be read-only.
TEST_P(ReadOnlyQueryTest, AReadKeepsNothingAndWritesNothing) {
    if (GetParam() == Engine::Postgres) {
        const QVariant timeout = conn->scalar("select current_setting('statement_timeout')");
        tl::db::run_read_only(*conn, [&] { conn->select("select set_config('statement_timeout', '4321', false)"); });
        EXPECT_EQ(conn->scalar("select current_setting('statement_timeout')"), timeout);
        conn->exec("create function tl_writes() returns integer language sql as 'update t set a = 3 returning a'");
        EXPECT_THROW(tl::db::run_read_only(*conn, [&] { conn->select("select tl_writes()"); }), DbError);
    }
    EXPECT_THROW(tl::db::run_read_only(*conn, [&] { conn->exec("update t set a = 2"); }), DbError);
    EXPECT_THROW(tl::db::run_read_only(*conn, [&] { conn->select("select 1; update t set a = 2"); }), DbError);
    {
        tl::db::Transaction write(*conn);
        EXPECT_THROW(tl::db::run_read_only(*conn, [&] { conn->select("select a from t"); }), DbError);
    }
    EXPECT_EQ(a(), 1);
    int read = 0;
    tl::db::run_read_only(*conn, [&] { read = conn->scalar("select a from t").toInt(); });
    EXPECT_EQ(read, 1);
}

// A session's advisory lock would outlive the read and keep another client waiting, on the
// program's own numbers (the schema upgrade's, the reading role's repair) the next program
// that starts: whatever the read took is given back, also when it failed after taking it.
TEST_P(ReadOnlyQueryTest, NoAdvisoryLockOutlivesTheRead) {
    if (GetParam() == Engine::Sqlite) GTEST_SKIP() << "SQLite has no advisory locks";
    const QString own = text("select pg_backend_pid()");
    tl::db::run_read_only(*conn, [&] {
        conn->select("select pg_advisory_lock(7561734), pg_advisory_lock_shared(7561736), pg_try_advisory_lock(42)");
    });
    EXPECT_THROW(tl::db::run_read_only(*conn,
                                       [&] {
                                           conn->select("select pg_advisory_lock(43)");
                                           conn->select("select 1 / (a - 1) from t");
                                       }),
                 DbError);
    tl::db::Connection other;
    other.open(conn->settings());
    EXPECT_EQ(other.scalar("select count(*) from pg_locks where locktype = 'advisory' and pid = ?", {own}).toInt(), 0);
    other.exec("set lock_timeout = '2s'");
    for (const int number : {7561734, 7561736, 42, 43}) {
        tl::db::Transaction t(other);
        EXPECT_NO_THROW(other.scalar("select pg_advisory_xact_lock(?)", {number})) << number;
    }
    EXPECT_EQ(a(), 1);
}

TL_ENGINES(ReadOnlyQueryTest);

}  // namespace tl::test
