/*
 * Gives each benchmarked engine a throwaway database: the constructor creates it under a random
 * name and the destructor drops it. engines() lists SQLite first and adds PostgreSQL only when
 * TL_PG_HOST is set, so a machine without a server still gets a run.
 */
#include "bench_engines.h"

#include <QUuid>

namespace db = tl::db;

namespace bench {

BenchEngine::BenchEngine(std::string label, db::ConnectionSettings server,
                         std::unique_ptr<Floor> (*openFloor)(const db::ConnectionSettings&))
    : label(std::move(label)), server(server), database(server), openFloor(openFloor) {
    // Id128 has no braces or dashes, so the name is bench_ plus ten hex digits, and runs sharing a
    // server keep apart.
    database.database = "bench_" + QUuid::createUuid().toString(QUuid::Id128).left(10);
    db::server_admin::createDatabase(server, database.database);
}

BenchEngine::~BenchEngine() { db::server_admin::dropDatabase(server, database.database); }

db::ConnectionSettings postgres_server() {
    db::ConnectionSettings pg;
    pg.engine = db::Engine::Postgres;
    pg.host = qEnvironmentVariable("TL_PG_HOST");
    // Unset, zero or non-numeric text all read as 0 and so give 5432.
    pg.port = qEnvironmentVariableIntValue("TL_PG_PORT") ? qEnvironmentVariableIntValue("TL_PG_PORT") : 5432;
    pg.user = qEnvironmentVariable("TL_PG_USER");
    pg.password = qEnvironmentVariable("TL_PG_PASSWORD");
    return pg;
}

std::vector<std::unique_ptr<BenchEngine>> engines(const QString& sqliteFolder) {
    db::ConnectionSettings sqlite;
    sqlite.sqliteFolder = sqliteFolder;
    std::vector<std::unique_ptr<BenchEngine>> list;
    list.push_back(std::make_unique<BenchEngine>("sqlite", sqlite, openSqliteFloor));
    if (qEnvironmentVariable("TL_PG_HOST").isEmpty()) return list;
    list.push_back(std::make_unique<BenchEngine>("postgres", postgres_server(), openPostgresFloor));
    return list;
}

}  // namespace bench
