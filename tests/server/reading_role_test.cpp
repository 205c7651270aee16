// Each PostgreSQL account set has a role that may only read it, made with the set, taken
// back by its deletion, and told of where the login may not make it.
#include "platform/db/reading_role.h"
#include "platform/db/database_replace.h"
#include "server/account_sets.h"
#include "support/engines.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tl::server;
namespace admin = tl::db::server_admin;
using tl::db::ReadingRole;

class ReadingRoles : public ::testing::Test {
protected:
    void SetUp() override {
        server = tl::test::engine_settings(tl::db::Engine::Postgres, dir.path());
        if (server.host.isEmpty()) GTEST_SKIP() << "no PostgreSQL server";
        qputenv("TL_CATALOG_DB", tl::test::unique_db_name("cat").toUtf8());
    }
    void TearDown() override {
        if (server.host.isEmpty()) return;
        for (const QString& db : {dbName, catalog_db_name()})
            if (admin::databaseExists(server, db)) admin::dropDatabase(server, db);
        qunsetenv("TL_CATALOG_DB");
    }
    tl::db::ConnectionSettings on(const QString& db) const {
        tl::db::ConnectionSettings s = server;
        s.database = db;
        return s;
    }
    QString roleOf(const QString& db) const {
        tl::db::Connection c;
        c.open(on(db));
        return tl::db::readingRoleName(
            c.scalar("select oid from pg_database where datname = current_database()").toLongLong());
    }
    bool roleExists(const QString& role) const {
        tl::db::Connection maintenance;
        maintenance.open(on("postgres"));
        return maintenance.scalar("select count(*) from pg_roles where rolname = ?", {role}).toInt() == 1;
    }
    QTemporaryDir dir;
    tl::db::ConnectionSettings server;
    const QString dbName = tl::test::unique_db_name("zt");
};

TEST_F(ReadingRoles, ASetsRoleMayReadItAndNothingMoreAndGoesWithIt) {
    ASSERT_EQ(create_account_set(server, dbName, "帐套"), ReadingRole::Ready);
    const QString role = roleOf(dbName);
    {
        tl::db::Connection set;
        set.open(on(dbName));
        const auto may = [&](const QString& what) { return set.scalar("select " + what, {role}).toBool(); };
        EXPECT_TRUE(may("has_table_privilege(?::name, 'zl_hp', 'select')"));
        EXPECT_TRUE(may("has_table_privilege(?::name, 'vjxc_kucun_zhu', 'select')"));
        EXPECT_FALSE(may("has_table_privilege(?::name, 'zl_hp', 'update')"));
        EXPECT_FALSE(may("has_function_privilege(?::name, 'pg_catalog.set_config(text, text, boolean)', 'execute')"));
        EXPECT_FALSE(
            may("(select rolcanlogin or rolsuper or rolcreaterole or rolcreatedb from pg_roles where rolname = ?)"));
        tl::db::Transaction read(set, tl::db::Access::Read);
        ASSERT_TRUE(tl::db::takeReadingRole(set));
        EXPECT_EQ(set.scalar("select current_user").toString(), role);
    }
    ASSERT_TRUE(admin::dropUnusedDatabase(server, dbName));  // as Bookwarden deletes a set
    EXPECT_FALSE(roleExists(role));
}

// A restore puts a set made aside in the set's place by renaming it: the set then reads as
// the role made with its data, and the role of the data replaced goes.
TEST_F(ReadingRoles, ARestoredSetReadsAsTheRoleMadeWithItsData) {
    create_account_set(server, dbName, "帐套");
    const QString staging = tl::test::unique_db_name("zt");
    create_unlisted_account_set(server, staging, SampleRows::No);
    const QString replaced = roleOf(dbName);
    const QString restored = roleOf(staging);
    ASSERT_TRUE(admin::replaceDatabase(server, dbName, staging));
    EXPECT_FALSE(roleExists(replaced));
    tl::db::Connection set;
    set.open(on(dbName));
    apply_account_set_schema(set);
    tl::db::Transaction read(set, tl::db::Access::Read);
    ASSERT_TRUE(tl::db::takeReadingRole(set));
    EXPECT_EQ(set.scalar("select current_user").toString(), restored);
    EXPECT_GT(set.scalar("select count(*) from csys_wd").toInt(), 0);
}

// A login that may make databases but no roles still makes its sets, without a reading
// role (Keelstone and Bookwarden say so); a login that may, opening the set, makes it.
TEST_F(ReadingRoles, ALoginThatMayMakeNoRolesIsToldSo) {
    const QString login = tl::test::unique_db_name("plain");
    tl::db::Connection maintenance;
    maintenance.open(on("postgres"));
    maintenance.exec("create role " + login + " login createdb password 'plain-pw'");
    tl::db::ConnectionSettings plain = server;
    plain.user = login;
    plain.password = "plain-pw";
    EXPECT_EQ(create_account_set(plain, dbName, "帐套"), ReadingRole::NotMade);
    {
        tl::db::Connection set;
        set.open(on(dbName));
        EXPECT_EQ(tl::db::ensureReadingRole(set), ReadingRole::Ready) << "a login that may, makes it later";
    }
    for (const QString& db : {dbName, catalog_db_name()}) admin::dropDatabase(server, db);
    maintenance.exec("drop role " + login);
}
