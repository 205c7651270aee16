// A stored definition runs only as one select inside a read transaction: a definition
// that writes is refused, in the window and on the background fetch alike, and the goods
// keep their names.
#include "platform/db/connection.h"
#include "reportengine/reading_statement.h"
#include "reports/background_fetch.h"
#include "reports_windows/report_fixture.h"
#include "shell/dm.h"
#include "support/message_script_guard.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace tl::test {

using tl::reports::SelectOutcome;

class ReadingDefinition : public ReportTest {
protected:
    bool postgres() const { return tl::shell::DM->adoc_main->engine() == tl::db::Engine::Postgres; }
    QStringList goodsNames() {
        QStringList names;
        for (const QVariantList& row :
             tl::shell::DM->adoc_main->select("select h_name from zl_hp order by h_code").rows)
            names << row[0].toString();
        return names;
    }
};

// A definition that would write, end its read or leave the reading role is refused, by the
// program where its reading of the engine's quoted forms finds a second statement or another
// first word, else by the server: the set's rows, the sequence, the other client and the
// session itself are as they were.
TEST_P(ReadingDefinition, ADefinitionThatWritesIsRefusedAndChangesNothing) {
    {
        ScriptedMessages silent;
        open("Tfrm_jxc_xs_ckrep");
    }
    ASSERT_NE(window, nullptr);
    tl::db::Connection& own = *tl::shell::DM->adoc_main;
    tl::db::Connection other;
    other.open(own.settings());
    const QStringList names = goodsNames();
    const QString base = scalar("select sqlstr from jxc_xs_ckrep_set where rep='明细表'").toString();
    const QString readsOnly = tl::reportengine::definition_reads_only_text("销售出库报表", "明细表");
    const QString reachesOut = tl::reportengine::definition_reaches_out_text("销售出库报表", "明细表");
    const QString fault = tl::reports::definition_fault_text("销售出库报表", "明细表");
    const QString rename = "update zl_hp set h_name='改名'; ";
    // A column put first in the definition's select.
    const auto selecting = [&](const QString& column) {
        return QString(base).replace(0, 6, "select " + column + " w,");
    };
    if (postgres()) {
        exec("create function tl_test_commits() returns integer language plpgsql as $$ begin commit; return 1; end $$");
        exec(
            "create function tl_test_writes() returns integer language sql as "
            "$$ update zl_hp set h_name = '改名' returning 1 $$");
    }
    enum On { Both, Postgres, Sqlite };
    const struct {
        const char* why;
        QString sql;
        QString message;
        On on;
    } cases[] = {
        {"a write before the select", rename + base, readsOnly, Both},
        {"a write after the select", base + " and 1=1; update zl_hp set h_name='改名' where 1=1", readsOnly, Both},
        {"an E'' text hiding a commit", "select E'\\'' x; commit; " + rename + base, readsOnly, Postgres},
        {"a dollar-quoted body hiding a reset role", "select $t$'$t$ x; reset role; " + rename + base, readsOnly,
         Postgres},
        {"a line comment a carriage return ends",
         "select 1 x --'\r; set session authorization default; " + rename + base, readsOnly, Postgres},
        {"a rollback and a role set", "select 1 x; rollback; set role none; " + rename + base, readsOnly, Postgres},
        {"a nested comment hiding the first word", "/* /* */ select */ update zl_hp set h_name='改名' where 1=1",
         readsOnly, Postgres},
        {"a block that commits", "do $$ begin commit; end $$; " + base, readsOnly, Postgres},
        {"a [name] hiding a write", "select 1 as [x']; " + rename + "select 1 as [']; " + base, readsOnly, Sqlite},
        {"a `name` hiding a write", "select 1 as `x'`; " + rename + "select 1 as `'`; " + base, readsOnly, Sqlite},
        {"a data-modifying WITH", "with d as (update zl_hp set h_name='改名' returning 1) " + base, readsOnly,
         Postgres},
        // One select, but it calls a function that writes or ends the transaction: the reading
        // role may not write, nor may the read transaction, and a function a select calls
        // cannot commit.
        {"a select that writes", selecting("setval(pg_get_serial_sequence('zl_hp', 'autoid'), 99999)"), reachesOut,
         Postgres},
        {"a function that writes", selecting("tl_test_writes()"), fault, Postgres},
        {"a function that commits", selecting("tl_test_commits()"), fault, Postgres},
    };
    for (const auto& c : cases) {
        if ((c.on == Postgres && !postgres()) || (c.on == Sqlite && postgres())) continue;
        exec("update jxc_xs_ckrep_set set sqlstr=? where rep='明细表'", {c.sql});
        ScriptedMessages script;
        trigger(window, "Action_select");
        EXPECT_EQ(script.texts(), QStringList{c.message}) << c.why;
        EXPECT_EQ(window->lastOutcome(), SelectOutcome::Failed) << c.why;
        EXPECT_TRUE(shownLines().isEmpty()) << c.why;
        EXPECT_EQ(goodsNames(), names) << c.why;
        EXPECT_FALSE(own.inTransaction()) << c.why;
    }
    if (postgres()) {
        EXPECT_LT(scalar("select last_value from zl_hp_autoid_seq").toInt(), 99999);
        EXPECT_EQ(own.scalar("select current_user"), own.scalar("select session_user"));
    }
    EXPECT_EQ(other.scalar("select count(*) from zl_hp where h_name = '改名'").toInt(), 0)
        << "the other client keeps its connection and sees the set unchanged";
}

// A definition's statement runs with no more rights than reading the set: on PostgreSQL the
// server's files, the other clients' connections, the session's settings and the system's
// own tables are out of its reach, also through a statement it runs from text; on SQLite
// it loads no extension. The operator is told, and nothing happens.
TEST_P(ReadingDefinition, ADefinitionReachingOutsideTheSetIsRefused) {
    {
        ScriptedMessages silent;
        open("Tfrm_jxc_xs_ckrep");
    }
    ASSERT_NE(window, nullptr);
    tl::db::Connection& own = *tl::shell::DM->adoc_main;
    tl::db::Connection other;
    other.open(own.settings());
    const QString reachesOut = tl::reportengine::definition_reaches_out_text("销售出库报表", "明细表");
    QVector<std::pair<QString, QString>> cases;  // a column the statement selects, and what the operator is told
    if (postgres()) {
        const QString otherClient = other.scalar("select pg_backend_pid()").toString();
        cases = {{"pg_read_file('/etc/passwd')", reachesOut},
                 {"pg_terminate_backend(" + otherClient + ")", reachesOut},
                 {"set_config('statement_timeout', '1', false)", reachesOut},
                 {"set_config('role', session_user, true)", reachesOut},
                 {"pg_advisory_lock(7561734)", reachesOut},
                 {"\"pg_try_advisory_lock\"(7561736)", reachesOut},
                 {"(select count(*) from pg_authid)", reachesOut},
                 {"query_to_xml('select pg_read_file(''/etc/passwd'')', true, false, '')", reachesOut}};
    } else {
        cases = {{"load_extension('mod_spatialite')", tl::reports::definition_fault_text("销售出库报表", "明细表")}};
    }
    const QString base = scalar("select sqlstr from jxc_xs_ckrep_set where rep='明细表'").toString();
    const QVariant timeout = postgres() ? own.scalar("select current_setting('statement_timeout')") : QVariant();
    for (const auto& [column, message] : cases) {
        exec("update jxc_xs_ckrep_set set sqlstr=? where rep='明细表'",
             {QString(base).replace(0, 6, "select " + column + " x,")});
        ScriptedMessages script;
        trigger(window, "Action_select");
        EXPECT_EQ(script.texts(), QStringList{message}) << column.toStdString();
        EXPECT_TRUE(shownLines().isEmpty()) << column.toStdString();
    }
    EXPECT_EQ(other.scalar("select 1").toInt(), 1) << "the other client keeps its connection";
    if (postgres()) {
        EXPECT_EQ(own.scalar("select current_setting('statement_timeout')"), timeout);
        EXPECT_EQ(own.scalar("select current_user"), own.scalar("select session_user"));
        EXPECT_EQ(other
                      .scalar("select count(*) from pg_locks where locktype = 'advisory' and database = (select oid "
                              "from pg_database where datname = current_database())")
                      .toInt(),
                  0)
            << "no lock is left for another program to wait on";
    }
    exec("update jxc_xs_ckrep_set set sqlstr=? where rep='明细表'", {base});
    trigger(window, "Action_select");
    EXPECT_FALSE(shownLines().isEmpty()) << "the set's own rows are read";
}

// PostgreSQL would compile a statement it judges dear to machine code before it runs it,
// seconds for a year's report that reads in less; a definition's statement runs without, and
// the session keeps its own setting.
TEST_P(ReadingDefinition, OnPostgresADefinitionRunsUncompiled) {
    if (!postgres()) GTEST_SKIP() << "SQLite compiles nothing";
    tl::db::Connection& own = *tl::shell::DM->adoc_main;
    const tl::db::ResultSet rows = tl::reportengine::read_statement_rows(own, "select current_setting('jit')");
    ASSERT_EQ(rows.rows.size(), 1);
    EXPECT_EQ(rows.rows[0][0].toString(), "off");
}

TEST_P(ReadingDefinition, TheBackgroundFetchReadsOnly) {
    const QStringList names = goodsNames();
    tl::reports::BackgroundFetch fetch;
    QSignalSpy failed(&fetch, &tl::reports::BackgroundFetch::failed);
    QSignalSpy arrived(&fetch, &tl::reports::BackgroundFetch::arrived);
    qsizetype rows = -1;
    QObject::connect(&fetch, &tl::reports::BackgroundFetch::arrived,
                     [&rows](const tl::db::ResultSet& r) { rows = r.rows.size(); });
    QStringList statements{"update zl_hp set h_name='改名'; select h_name from zl_hp"};
    if (postgres()) statements << "with d as (update zl_hp set h_name='改名' returning 1) select * from d";
    for (const QString& sql : statements) {
        fetch.start(tl::shell::DM->adoc_main->settings(), sql);
        ASSERT_TRUE(failed.wait(10000)) << sql.toStdString();
        EXPECT_EQ(goodsNames(), names) << sql.toStdString();
    }
    if (postgres()) {
        fetch.start(tl::shell::DM->adoc_main->settings(), "select pg_read_file('/etc/passwd')");
        ASSERT_TRUE(failed.wait(10000));
        EXPECT_TRUE(tl::reportengine::reaches_outside_the_set(failed.last().value(0).toString()))
            << failed.last().value(0).toString().toStdString();
    }
    fetch.start(tl::shell::DM->adoc_main->settings(), "select h_name from zl_hp");
    ASSERT_TRUE(arrived.wait(10000));
    EXPECT_EQ(rows, names.size());
}

TL_ENGINES(ReadingDefinition);

}  // namespace tl::test
