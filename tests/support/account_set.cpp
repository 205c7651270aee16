/*
 * Gives each test its own catalog and account set by copying template databases, then connects a
 * data module to the set and publishes it as the global DM. SetUp works in dependency order:
 * environment, catalog, set, listing, connection. TearDown undoes it from the connection back to
 * the databases.
 */
#include "support/account_set.h"

#include "platform/ui/messages.h"
#include "server/account_sets.h"
#include "server/sql_script.h"
#include "shell/config_file.h"
#include "support/account_set_template.h"

#include <QDir>

namespace tl::test {

void AccountSetTest::SetUp() {
    qputenv("TL_PROGRAM_DIR", programDir.path().toUtf8());
    QDir(programDir.path()).mkpath("data");
    server = engine_settings(GetParam(), programDir.path() + "/data");
    // The skip returns with `dm` still null, which is how TearDown knows there is nothing to drop.
    if (GetParam() == Engine::Postgres && server.host.isEmpty()) GTEST_SKIP() << "no PostgreSQL server";
    catalogName = unique_db_name("cat");
    qputenv("TL_CATALOG_DB", catalogName.toUtf8());
    dbName = unique_db_name("zt");
    tl::server::register_procedures();
    copy_catalog_template(server, catalogName);
    copy_account_set_template(server, dbName);
    tl::server::list_account_set(server, dbName, "测试帐套");
    dm = new tl::shell::TDM();
    tl::shell::DM = dm;
    // The database name goes into a copy; `server` stays without one and serves later to drop both
    // databases.
    auto s = server;
    s.database = dbName;
    dm->adoc_main->open(s);
    tl::server::apply_account_set_schema(*dm->adoc_main);  // as the client opens a set: its reading role
    dm->db_connected = true;
}

void AccountSetTest::TearDown() {
    if (!dm) return;
    // Goes before the drops, because PostgreSQL refuses to drop a database that still has
    // connections.
    delete dm;
    tl::shell::DM = nullptr;
    tl::db::server_admin::dropDatabase(server, dbName);
    // Unless the test dropped it itself; not asked first, which costs a connection.
    try {
        tl::db::server_admin::dropDatabase(server, catalogName);
    } catch (const tl::db::DbError&) {}
}

QString AccountSetTest::server_text() const {
    if (server.engine == Engine::Sqlite) return "sqlite:" + server.sqliteFolder;
    return server.host + ":" + QString::number(server.port);
}

void AccountSetTest::write_config(const QString& serverText, const QString& password) const {
    tl::shell::write_config({serverText, server.user, password});
}

void apply_baseline_account_set_schema(tl::db::Connection& c) {
    // Run in list order, the schema scripts ahead of the seed scripts.
    for (const char* script : {"schema/10_shell.sql", "schema/20_masterdata.sql", "schema/30_docservices.sql",
                               "seed/10_shell.sql", "seed/30_docservices.sql"})
        tl::server::run_sql_script(c, QString(":/server/") + script);
}

void expect_client_opens(const QString& db_name) {
    // Declared before `dm` so that it is in place for everything start-up shows and outlives the
    // module.
    tl::ui::MessageScript script;
    tl::shell::TDM dm;
    dm.create();
    EXPECT_TRUE(script.shown().isEmpty());
    ASSERT_TRUE(dm.db_connected);
    EXPECT_EQ(dm.default_db_name, db_name);
    EXPECT_EQ(dm.adoc_main->scalar("select count(*) from csys_user where usercode='admin'").toInt(), 1);
    EXPECT_EQ(dm.adoc_dataset->scalar("select count(*) from work_db_sys").toInt(), 1);
}

}  // namespace tl::test
