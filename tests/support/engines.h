#pragma once
// Database tests run once per engine: SQLite always, PostgreSQL when TL_PG_HOST names
// a server (scripts/test.sh starts one). With TL_PG_REQUIRED=1 an unreachable server
// fails the test instead of skipping it.
#include "platform/db/connection.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace tl::test {

using tl::db::Engine;

// Settings for the engine's server, without a database; skips the test when the
// engine is not available here.
tl::db::ConnectionSettings engine_settings(Engine e, const QString& sqliteFolder);
// A database name no other test uses (PostgreSQL databases are shared by parallel tests).
QString unique_db_name(const QString& prefix);
std::string engine_name(const ::testing::TestParamInfo<Engine>& info);

// A fixture with a fresh, empty database on the engine of the test's parameter,
// opened on `conn`, dropped at the end.
class EngineTest : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override;
    void TearDown() override;
    tl::db::ConnectionSettings server() const { return server_; }
    tl::db::ConnectionSettings settings() const;  // server() plus dbName
    QTemporaryDir dir;
    tl::db::ConnectionSettings server_;
    QString dbName;
    std::unique_ptr<tl::db::Connection> conn;
};

}  // namespace tl::test

#define TL_ENGINES(Suite)                                                                     \
    INSTANTIATE_TEST_SUITE_P(Engines, Suite,                                                  \
                             ::testing::Values(tl::db::Engine::Sqlite, tl::db::Engine::Postgres), \
                             tl::test::engine_name)
