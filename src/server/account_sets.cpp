#include "server/account_sets.h"

#include "platform/db/procedures.h"
#include "platform/db/sql_functions.h"
#include "server/procedures.h"
#include "server/sql_script.h"

namespace tl::server {

using tl::db::Connection;
using tl::db::ConnectionSettings;

namespace {

// The portable functions live in each PostgreSQL database; SQLite gets them per connection.
void install_functions(Connection& c) {
    if (c.engine() != tl::db::Engine::Postgres) return;
    for (const QString& ddl : tl::db::postgresFunctionDdl()) c.exec(ddl);
}

ConnectionSettings on_database(ConnectionSettings s, const QString& db) {
    s.database = db;
    return s;
}

}  // namespace

QString catalog_db_name() {
    const QString name = qEnvironmentVariable("TL_CATALOG_DB");
    return name.isEmpty() ? QStringLiteral("tlm_dataset") : name;
}

void create_catalog(const ConnectionSettings& server) {
    if (tl::db::server_admin::databaseExists(server, catalog_db_name())) return;
    tl::db::server_admin::createDatabase(server, catalog_db_name());
    Connection c;
    c.open(on_database(server, catalog_db_name()));
    tl::db::Transaction t(c);
    install_functions(c);
    run_sql_script(c, ":/server/catalog.sql");
    t.commit();
}

void apply_account_set_schema(Connection& c) {
    tl::db::Transaction t(c);
    install_functions(c);
    for (const QString& script : scripts_in("schema")) run_sql_script(c, script);
    for (const QString& script : scripts_in("seed")) run_sql_script(c, script);
    t.commit();
}

void create_account_set(const ConnectionSettings& server, const QString& db_name, const QString& zt_name) {
    create_catalog(server);
    tl::db::server_admin::createDatabase(server, db_name);
    try {
        Connection c;
        c.open(on_database(server, db_name));
        apply_account_set_schema(c);
        c.close();
        Connection catalog;
        catalog.open(on_database(server, catalog_db_name()));
        catalog.exec("insert into work_db_sys (zt_name, db_name, db_server, db_current) values (?, ?, ?, ?)",
                     {zt_name, db_name, server.host, 0});
    } catch (...) {
        // A half-made account set is worse than none: the catalog never lists it.
        tl::db::server_admin::dropDatabase(server, db_name);
        throw;
    }
}

void register_procedures() {
    static const bool done = [] {
        register_all(tl::db::ProcRegistry::instance());
        return true;
    }();
    (void)done;
}

}  // namespace tl::server
