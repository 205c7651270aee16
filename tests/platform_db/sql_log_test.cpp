#include "db_test.h"

#include "platform/os/program_log.h"

#include <QFile>

namespace tl::test {

class SqlLogTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        qputenv("TL_PROGRAM_DIR", dir.path().toUtf8());
    }
    void TearDown() override {
        qunsetenv("TL_PROGRAM_DIR");
        DbTest::TearDown();
    }
    QString program_log() const {
        QFile f(tl::os::program_log_path());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
};

// The engine's text quotes the refused value (PostgreSQL's detail names the key); the
// log has the statement only.
TEST_P(SqlLogTest, ARefusedStatementIsLoggedWithoutItsValues) {
    const QString insert = "insert into t (code) values (?)";
    conn->exec("create table t (code varchar(20) primary key)");
    conn->exec(insert, {"秘密-4711"});
    EXPECT_THROW(conn->exec(insert, {"秘密-4711"}), tl::db::DbError);
    EXPECT_THROW(conn->prepare("select nothing from nowhere where x = ?"), tl::db::DbError);
    const QString log = program_log();
    EXPECT_TRUE(log.contains("tl.db.sql: refused (")) << log.toStdString();
    EXPECT_TRUE(log.contains(insert)) << log.toStdString();
    EXPECT_TRUE(log.contains("select nothing from nowhere where x = ?")) << log.toStdString();
    EXPECT_FALSE(log.contains("4711")) << log.toStdString();
    EXPECT_EQ(log.count("refused ("), 2) << log.toStdString();
}

// A full disk reaches the operator in Chinese naming it, whichever engine ran out of room,
// and the log keeps the engine's own words beside the statement.
TEST_P(SqlLogTest, AFullDiskIsToldInChineseAndLoggedInTheEnginesWords) {
    conn->exec("create table t (memo text)");
    const bool sqlite = GetParam() == Engine::Sqlite;
    QString statement;
    if (sqlite) {
        conn->exec("insert into t (memo) values ('x')");
        conn->scalar(QString("pragma max_page_count = %1").arg(conn->scalar("pragma page_count").toInt()));
        statement = "insert into t (memo) select memo || ? from t";
    } else {
        // the server's refusal when it cannot extend a file
        statement = "do $$ begin raise exception 'could not extend file' using errcode = '53100'; end $$";
    }
    try {
        conn->exec(statement, sqlite ? QVariantList{QString(100000, u'x')} : QVariantList{});
        FAIL() << "the disk did not fill";
    } catch (const tl::db::DbError& e) {
        EXPECT_EQ(e.text(), "数据库所在的磁盘已满，本次操作没有保存，请清理磁盘空间后再试。");
    }
    const QString log = program_log();
    EXPECT_TRUE(log.contains(sqlite ? "database or disk is full" : "could not extend file")) << log.toStdString();
    EXPECT_TRUE(log.contains(statement)) << log.toStdString();
}

// A value its column does not take reaches the operator in Chinese naming the column, as
// the statement writes it there where the server does not say; the log keeps the statement
// and the engine's words without the value. SQLite refuses only an empty required column.
TEST_P(SqlLogTest, ARefusedValueIsToldInChineseNamingItsColumn) {
    conn->exec("create table t (id integer primary key, name varchar(10) not null, amount numeric(6,2), rq timestamp)");
    conn->exec("insert into t (id, name) values (1, 'a')");
    const QString eleven = "一二三四五六七八九十十";
    const QString tooLong = "“name”的内容太长，最多只能有10个字符。";
    const struct {
        QString statement;
        QVariantList values;
        QString told;        // on PostgreSQL
        bool sqliteRefuses;  // with the same text
    } cases[] = {
        {"insert into t (id, name) values (?, ?)", {2, QVariant()}, "“name”不能为空。", true},
        {"insert into t (id, name) values (?, ?)", {2, eleven}, tooLong, false},
        {"update t set \"name\" = coalesce(?, name) where id = ?", {eleven, 1}, tooLong, false},
        {"insert into t (id, name, amount) values (?, ?, ?), (?, ?, ?)",
         {2, "b", 1, 3, "c", 12345.6},
         "“amount”的值超出了可保存的范围（绝对值须小于10000）。",
         false},
        {"update t set rq = ? where id = ?", {"2024-13-45", 1}, "“rq”的值不是有效的日期时间。", false},
        {"update t set rq = ? where id = ?", {"明天上午", 1}, "“rq”的值不是有效的日期时间。", false},
        // no one value is too long: the column is not known
        {"insert into t (id, name) select ?, ? || ?",
         {2, "一二三四五六", "七八九十十"},
         "有一项内容太长，最多只能有10个字符。",
         false},
    };
    const bool sqlite = GetParam() == Engine::Sqlite;
    for (const auto& c : cases) {
        tl::db::Transaction t(*conn);  // what SQLite keeps goes again
        try {
            conn->exec(c.statement, c.values);
            EXPECT_TRUE(sqlite && !c.sqliteRefuses) << "kept: " << c.statement.toStdString();
        } catch (const tl::db::DbError& e) {
            EXPECT_TRUE(!sqlite || c.sqliteRefuses) << e.what();
            EXPECT_EQ(e.text(), c.told) << c.statement.toStdString();
            EXPECT_TRUE(e.forOperator());
        }
    }
    const QString log = program_log();
    EXPECT_TRUE(log.contains(sqlite ? "NOT NULL constraint failed: t.name" : "violates not-null constraint"))
        << log.toStdString();
    for (const char* value : {"2024-13-45", "明天上午", "一二三"})
        EXPECT_FALSE(log.contains(value)) << log.toStdString();
}

TL_ENGINES(SqlLogTest);

}  // namespace tl::test
