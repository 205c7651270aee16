/*
 * Runs the shell's database helpers against a real account set, once for each engine the suite is
 * instantiated with. A test builds its own small table through exec on dm->adoc_main, calls a
 * helper, then reads the effect back with query_value or query_has_rows. The helpers under test
 * take no connection, so they have to work on the same database that exec wrote to. Where a helper
 * talks to the operator, a MessageScript is given the answer first and is asked afterwards which
 * messages appeared.
 */
#include "platform/ui/messages.h"
#include "shell/class_pub.h"
#include "support/account_set.h"

using namespace tl::shell;

class ClassPub : public tl::test::AccountSetTest {
protected:
    void exec(const QString& sql, const QVariantList& p = {}) { dm->adoc_main->exec(sql, p); }
};

TEST_P(ClassPub, ScalarQueries) {
    exec("create table t (autoid integer, name varchar(40), bit_en integer)");
    EXPECT_EQ(next_autoid("t"), "1");
    // Puts 41 in the table without drawing it from next_autoid, which last gave 1. The next key
    // has to climb over the stored maximum, to 42.
    exec("insert into t values (41, ?, 1)", {"甲"});
    EXPECT_EQ(next_autoid("t"), "42");
    // The 42 just given was not inserted, so the table's maximum is still 41. Only a remembered
    // counter gives 43, and the upper-case name has to reach the same counter.
    EXPECT_EQ(next_autoid("T"), "43") << "a key once given is not given again";
    EXPECT_EQ(query_value("select name zhi from t where autoid=41"), "甲");
    EXPECT_EQ(query_value("select bit_en zhi from t"), "1");
    EXPECT_TRUE(query_flag("select bit_en zhi from t"));
    // No matching row reads as empty text, not as an error.
    EXPECT_EQ(query_value("select name zhi from t where autoid=0"), "");
    EXPECT_TRUE(query_has_rows("select count(*) rows from t"));
    // A count query returns one row even when it counts nothing, so the answer has to come from
    // the value in the rows column.
    EXPECT_FALSE(query_has_rows("select count(*) rows from t where autoid=0"));
    // The value is looked up under the alias zhi; a query without that alias is an error even
    // though a row exists.
    EXPECT_THROW(query_value("select name from t"), tl::db::DbError);
    EXPECT_THROW(next_autoid("t; drop table t"), tl::db::DbError);
}

TEST_P(ClassPub, OperatorTextIsOnlyAValue) {
    exec("create table t (autoid integer, name varchar(40))");
    // Spliced into the SQL, the quote in O'Brien would end the literal early, and the last text
    // would make the condition true for every row. As bound values they are stored and found
    // unchanged.
    for (const QString& text : {QString("O'Brien"), QString("100%"), QString("a\\b"), QString("x' or '1'='1")}) {
        exec_sql_quiet("insert into t values (1, ?)", {text});
        EXPECT_EQ(query_value("select name zhi from t where name=?", {text}), text);
        EXPECT_TRUE(query_has_rows("select count(*) rows from t where name like ?", {text}));
        // Also empties the table for the next text, so the has-rows check cannot be met by an
        // earlier round's row.
        exec_sql_quiet("delete from t where name=?", {text});
        EXPECT_FALSE(query_has_rows("select count(*) rows from t"));
    }
}

TEST_P(ClassPub, ConfirmAndExec) {
    exec("create table t (autoid integer)");
    {
        tl::ui::MessageScript script;
        // The answer is queued before the call, because the question is asked inside
        // confirm_and_exec. A refusal leaves one message and no row.
        script.answer(false);
        confirm_and_exec("insert into t values (1)");
        EXPECT_EQ(script.texts(), QStringList({"真的要执行此操作吗？"}));
        EXPECT_FALSE(query_has_rows("select count(*) rows from t"));
    }
    {
        tl::ui::MessageScript script;
        script.answer(true);
        confirm_and_exec("insert into t values (1)");
        EXPECT_EQ(script.texts(), QStringList({"真的要执行此操作吗？", "执行成功！"}));
        EXPECT_TRUE(query_has_rows("select count(*) rows from t"));
    }
    {
        tl::ui::MessageScript script;
        script.answer(true);
        // The database error does not reach the caller as such: the operator sees the failure
        // message, then AbortAction ends the action.
        EXPECT_THROW(confirm_and_exec("insert into no_such_table values (1)"), AbortAction);
        EXPECT_EQ(script.texts(), QStringList({"真的要执行此操作吗？", "执行失败！"}));
        EXPECT_EQ(script.shown().last().icon, tl::ui::Icon::Error);
    }
}

TEST_P(ClassPub, ServerDates) {
    const QDate today = QDate::currentDate();
    EXPECT_EQ(month_first_day(), QDate(today.year(), today.month(), 1));
    EXPECT_EQ(month_last_day(), QDate(today.year(), today.month(), today.daysInMonth()));
    const QDateTime yesterday = server_date_minus(nullptr, "1");
    // A day is 86400 seconds; the five seconds of slack cover the time between the two clock
    // readings.
    EXPECT_LE(std::abs(yesterday.secsTo(QDateTime::currentDateTime()) - 86400), 5);
    EXPECT_THROW(server_date_minus(nullptr, "1; drop table csys_qijian"), tl::db::DbError);
}

TEST_P(ClassPub, CurrentPeriodFallsBackToTheServerYearAndMonth) {
    const QDate today = QDate::currentDate();
    EXPECT_EQ(current_period_year(), QString::number(today.year()));
    EXPECT_EQ(current_period_month(), QString::number(today.month()));
    // Until this row exists the year and month come from today's date. The enabled period then
    // wins, and its month stays "7" without a leading zero.
    exec("insert into csys_qijian (nian, yue, bit_en) values ('2025', '7', 1)");
    EXPECT_EQ(current_period_year(), "2025");
    EXPECT_EQ(current_period_month(), "7");
}

TEST_P(ClassPub, ToggleEnabledAsksAndFlipsTheFlagOnAdoqPub) {
    exec("create table zl_dw (autoid integer primary key, name varchar(40), bit_en integer)");
    exec("insert into zl_dw values (7, '箱', 0)");
    tl::db::Dataset list(dm->adoc_main);
    list.setSql("select * from zl_dw");
    list.open();
    tl::ui::MessageScript script;
    script.answer(true);
    // Works on the row the open list stands on: its name goes into the question, and its flag 0
    // becomes 1 in the table named separately.
    EXPECT_TRUE(toggle_enabled(list, "zl_dw"));
    EXPECT_EQ(script.texts(), QStringList({"确定要使用:箱吗?", "设置成功！"}));
    EXPECT_EQ(query_value("select bit_en zhi from zl_dw"), "1");
}

TL_ENGINES(ClassPub);
