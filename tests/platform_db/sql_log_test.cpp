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

TL_ENGINES(SqlLogTest);

}  // namespace tl::test
