#include "db_test.h"

#include <QFile>

using tl::db::Connection;
using tl::db::DbError;
namespace admin = tl::db::server_admin;

namespace tl::test {

class CopyDatabaseTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        if (IsSkipped()) return;
        conn->exec("create table t (id integer primary key, name varchar(20))");
        conn->exec("insert into t values (1, '总部')");
    }
    tl::db::ConnectionSettings named(const QString& name) const {
        auto s = server();
        s.database = name;
        return s;
    }
    const QString copy = unique_db_name("copy");
};

TEST_P(CopyDatabaseTest, TheCopyHoldsTheRowsAndIsADatabaseOfItsOwn) {
    conn->close();
    admin::copyDatabase(settings(), named(copy));
    Connection c;
    c.open(named(copy));
    EXPECT_EQ(c.scalar("select name from t where id = 1").toString(), "总部");
    c.exec("insert into t values (2, '分店')");
    c.close();
    conn->open(settings());
    EXPECT_EQ(conn->scalar("select count(*) from t").toInt(), 1);
    if (GetParam() == Engine::Sqlite) {
        // Qt adds the running user's own bits; the owner's, group's and others' are the file's.
        const auto mode = QFile::permissions(dir.filePath(copy + ".db")) & ~(QFile::ReadUser | QFile::WriteUser);
        EXPECT_EQ(mode, QFile::ReadOwner | QFile::WriteOwner);
    }
    admin::dropDatabase(server(), copy);
}

// A refused copy leaves no database behind, and an existing target as it was.
TEST_P(CopyDatabaseTest, RefusedCopiesChangeNothing) {
    if (GetParam() == Engine::Sqlite) {
        // What the open connection wrote is still in its journal, not in the file.
        EXPECT_THROW(admin::copyDatabase(settings(), named(copy)), DbError);
        EXPECT_FALSE(admin::databaseExists(server(), copy));
    }
    conn->close();
    EXPECT_THROW(admin::copyDatabase(named(unique_db_name("none")), named(copy)), DbError);
    EXPECT_FALSE(admin::databaseExists(server(), copy));
    EXPECT_THROW(admin::copyDatabase(settings(), named("a b")), DbError);
    admin::createDatabase(server(), copy);
    {
        Connection c;
        c.open(named(copy));
        c.exec("create table mine (id integer)");
    }
    EXPECT_THROW(admin::copyDatabase(settings(), named(copy)), DbError);
    Connection c;
    c.open(named(copy));
    EXPECT_EQ(c.scalar("select count(*) from mine").toInt(), 0);
    c.close();
    admin::dropDatabase(server(), copy);
}

TL_ENGINES(CopyDatabaseTest);

}  // namespace tl::test
