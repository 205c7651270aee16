/*
 * Puts the server into one half-finished state after another and checks that ensure_account_set
 * brings each to the same result, then checks when sample rows are added. The fixture gives each
 * test its own catalog and account-set names, the catalog's through TL_CATALOG_DB. Test bodies
 * reach a database through on(), which opens a connection for one piece of work. They call
 * drop_all() between cases, so that each case starts with neither database present.
 */
#include "server/account_sets.h"

#include "server/sql_script.h"
#include "support/account_set.h"

#include <functional>

using namespace tl::server;
namespace admin = tl::db::server_admin;

// Whatever an interrupted set-up or a lost database left behind, ensure_account_set
// makes the set whole and listed once.
class EnsureAccountSet : public ::testing::TestWithParam<tl::db::Engine> {
protected:
    void SetUp() override {
        server = tl::test::engine_settings(GetParam(), dir.path());
        if (GetParam() == tl::db::Engine::Postgres && server.host.isEmpty()) GTEST_SKIP() << "no PostgreSQL server";
        qputenv("TL_CATALOG_DB", tl::test::unique_db_name("cat").toUtf8());
    }
    // GoogleTest calls TearDown even after SetUp has skipped, hence the host check: without a
    // PostgreSQL server there is nothing to connect to. The databases go before the variable is
    // unset, while catalog_db_name() still answers as it did during the test.
    void TearDown() override {
        if (!server.host.isEmpty() || GetParam() == tl::db::Engine::Sqlite) drop_all();
        qunsetenv("TL_CATALOG_DB");
    }
    // Asks whether each database exists first, since a case may have made both, one or neither.
    void drop_all() {
        for (const QString& db : {dbName, catalog_db_name()})
            if (admin::databaseExists(server, db)) admin::dropDatabase(server, db);
    }
    // The connection lives only as long as the call, so none made here is still open when
    // drop_all() runs. Work that yields a value has to pass it out through a captured variable.
    void on(const QString& db, const std::function<void(tl::db::Connection&)>& work) {
        tl::db::Connection c;
        auto s = server;
        s.database = db;
        c.open(s);
        work(c);
    }
    QTemporaryDir dir;
    tl::db::ConnectionSettings server;
    const QString dbName = tl::test::unique_db_name("zt");
    const QString setName = "演示帐套";
};

TEST_P(EnsureAccountSet, MakesWholeWhateverWasLeft) {
    const auto create = [&] { create_account_set(server, dbName, setName); };
    const QList<std::pair<const char*, std::function<void()>>> states{
        {"nothing", [] {}},
        {"an empty catalog database", [&] { admin::createDatabase(server, catalog_db_name()); }},
        {"an empty account-set database",
         [&] {
             create_catalog(server);
             admin::createDatabase(server, dbName);
         }},
        {"a whole set the catalog does not list",
         [&] {
             create();
             on(catalog_db_name(), [](tl::db::Connection& c) { c.exec("delete from work_db_sys"); });
         }},
        {"a listed set whose database is gone",
         [&] {
             // Leaves the catalog row pointing at nothing. The database must be made again without
             // the set being listed a second time.
             create();
             admin::dropDatabase(server, dbName);
         }},
        {"a listed set and a catalog of a build before the script record",
         [&] {
             admin::createDatabase(server, catalog_db_name());
             on(catalog_db_name(), [&](tl::db::Connection& c) {
                 // Running this one script by hand, instead of create_catalog, gives a catalog
                 // with the table but no record of the script having run. The row is inserted
                 // without db_current, yet the check below expects 1 there.
                 run_sql_script(c, ":/server/catalog/10_work_db_sys.sql");
                 c.exec("insert into work_db_sys (zt_name, db_name) values (?, ?)", {setName, dbName});
             });
             admin::createDatabase(server, dbName);
             on(dbName, tl::test::apply_baseline_account_set_schema);
         }},
    };
    for (const auto& [what, make_state] : states) {
        SCOPED_TRACE(what);
        make_state();
        ensure_account_set(server, dbName, setName);
        // The second call must change nothing: a repeat that added rows would turn the counts of 1
        // below into 2.
        ensure_account_set(server, dbName, setName);
        on(catalog_db_name(), [&](tl::db::Connection& c) {
            const auto listed = c.select("select zt_name, db_name, db_current from work_db_sys").rows;
            // ASSERT returns from this lambda alone. That keeps listed[0] from being read when the
            // result is empty, while the checks of the set itself still run.
            ASSERT_EQ(listed.size(), 1);
            EXPECT_EQ(listed[0], QVariantList({setName, dbName, 1})) << "the only set is the current one";
        });
        on(dbName, [](tl::db::Connection& c) {
            EXPECT_EQ(c.scalar("select count(*) from csys_user where usercode = 'admin'").toInt(), 1);
            EXPECT_EQ(c.scalar("select count(*) from sys_schema_script where script = 'schema/10_shell.sql'").toInt(),
                      1);
        });
        drop_all();
    }
}

// The demo rows go into a set made now, once, and never into one that already had a schema.
TEST_P(EnsureAccountSet, SampleRowsGoOnlyIntoANewSet) {
    const auto goods = [&] {
        int n = 0;
        on(dbName, [&](tl::db::Connection& c) { n = c.scalar("select count(*) from zl_hp").toInt(); });
        return n;
    };
    ensure_account_set(server, dbName, setName, SampleRows::Yes);
    // The set now has a schema, so this call adds no goods: the count stays 9 and does not become
    // 18.
    ensure_account_set(server, dbName, setName, SampleRows::Yes);
    EXPECT_EQ(goods(), 9);
    on(dbName, [](tl::db::Connection& c) {
        EXPECT_EQ(c.scalar("select count(*) from zl_hp_hj").toInt(), 12);
        EXPECT_EQ(c.scalar("select count(*) from zl_hp_hk").toInt(), 9);
        // S/N and size-colour goods to try, with the switches that show their entries
        EXPECT_EQ(c.scalar("select count(*) from zl_hp where bit_xlh = 1").toInt(), 2);
        // Counts a product only if both its size group and its colour group exist, so a sample row
        // naming a missing group would bring the result below 2.
        EXPECT_EQ(c.scalar("select count(*) from zl_hp H where bit_cc = 1"
                           " and exists (select 1 from zl_chimazu where zuid = H.zucmid)"
                           " and exists (select 1 from zl_colorzu where zuid = H.zucoid)")
                      .toInt(),
                  2);
        EXPECT_EQ(c.scalar("select count(*) from sys_set where bit_sn = 1 and bit_fz = 1").toInt(), 1);
        EXPECT_EQ(c.scalar("select count(*) from zl_ck where bit_cg = 1").toInt(), 1);
        EXPECT_EQ(c.scalar("select count(*) from zl_qy_kehu").toInt(), 2);
    });
    drop_all();

    // Made without sample rows, the set already has its schema when ensure_account_set asks for
    // them, so it must stay at 0 goods.
    create_account_set(server, dbName, setName);
    ensure_account_set(server, dbName, setName, SampleRows::Yes);
    EXPECT_EQ(goods(), 0);
}

TL_ENGINES(EnsureAccountSet);
