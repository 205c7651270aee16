/*
 * Turns an engine choice into connection settings and gives each test a database of its own.
 * SQLite needs only a folder, while PostgreSQL is described by environment variables. An empty
 * host means no server, and the fixture then skips.
 */
#include "support/engines.h"

#include <QUuid>

namespace tl::test {

tl::db::ConnectionSettings engine_settings(Engine e, const QString& sqliteFolder) {
    tl::db::ConnectionSettings s;
    s.engine = e;
    if (e == Engine::Sqlite) {
        s.sqliteFolder = sqliteFolder;
        return s;
    }
    const QString host = qEnvironmentVariable("TL_PG_HOST");
    if (host.isEmpty()) {
        // Where a server is required, its absence fails the test instead of passing as a skip.
        if (qEnvironmentVariable("TL_PG_REQUIRED") == "1") ADD_FAILURE() << "TL_PG_HOST is not set";
        return s;
    }
    s.host = host;
    s.port = qEnvironmentVariableIntValue("TL_PG_PORT");
    // An unset or non-numeric port reads as 0.
    if (s.port == 0) s.port = 5432;
    s.user = qEnvironmentVariable("TL_PG_USER");
    s.password = qEnvironmentVariable("TL_PG_PASSWORD");
    return s;
}

QString unique_db_name(const QString& prefix) {
    // Twelve hex digits of a random UUID keep parallel tests apart.
    return prefix + "_" + QUuid::createUuid().toString(QUuid::Id128).left(12);
}

std::string engine_name(const ::testing::TestParamInfo<Engine>& info) {
    return info.param == Engine::Sqlite ? "Sqlite" : "Postgres";
}

void EngineTest::SetUp() {
    server_ = engine_settings(GetParam(), dir.path());
    if (GetParam() == Engine::Postgres && server_.host.isEmpty()) GTEST_SKIP() << "no PostgreSQL server";
    dbName = unique_db_name("t");
    tl::db::server_admin::createDatabase(server_, dbName);
    conn = std::make_unique<tl::db::Connection>();
    conn->open(settings());
}

void EngineTest::TearDown() {
    // Null after a skip, when no database was created.
    if (!conn) return;
    conn->close();
    conn.reset();
    tl::db::server_admin::dropDatabase(server_, dbName);
}

tl::db::ConnectionSettings EngineTest::settings() const {
    auto s = server_;
    s.database = dbName;
    return s;
}

}  // namespace tl::test
