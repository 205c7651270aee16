/*
 * Runs the first-run configuration and checks that it leaves a configuration and a demo account
 * set the client can open. FirstRun does this for each engine, with the program directory and
 * database names redirected through environment variables that must be set before any
 * configuration call. EmbeddedDemo covers the choice to replace an existing configuration with the
 * embedded demo, where the operator's answer decides. Both keep their files in a temporary
 * directory that goes away with the fixture.
 */
#include "platform/ui/messages.h"
#include "shell/dm.h"
#include "shell/first_run.h"
#include "support/account_set.h"

#include <QDir>
#include <QFile>

using namespace tl::shell;

// What the configuration program leaves behind is what the client's start-up needs.
class FirstRun : public ::testing::TestWithParam<tl::db::Engine> {
protected:
    // The variables come first, so that configuration and databases land in the temporary
    // directory and under unique names. Without a PostgreSQL host the test is skipped, not failed.
    void SetUp() override {
        qputenv("TL_PROGRAM_DIR", dir.path().toUtf8());
        qputenv("TL_CATALOG_DB", tl::test::unique_db_name("cat").toUtf8());
        qputenv("TL_DEMO_DB", tl::test::unique_db_name("demo").toUtf8());
        server = tl::test::engine_settings(GetParam(), dir.filePath("data"));
        if (GetParam() == tl::db::Engine::Postgres && server.host.isEmpty()) GTEST_SKIP() << "no PostgreSQL server";
    }
    // googletest calls this even after SetUp has skipped, so the host is tested again before the
    // server is contacted. The databases are dropped before the variables are cleared, because the
    // catalog name is read from one of them.
    void TearDown() override {
        if (GetParam() == tl::db::Engine::Postgres && !server.host.isEmpty()) {
            for (const QString& db : {demo_db_name(), qEnvironmentVariable("TL_CATALOG_DB")})
                if (tl::db::server_admin::databaseExists(server, db)) tl::db::server_admin::dropDatabase(server, db);
        }
        for (const char* name : {"TL_PROGRAM_DIR", "TL_CATALOG_DB", "TL_DEMO_DB"}) qunsetenv(name);
    }
    QString server_text() const {
        return GetParam() == tl::db::Engine::Sqlite ? "sqlite" : server.host + ":" + QString::number(server.port);
    }
    // Takes the route that fits the engine: the embedded demo for SQLite, otherwise a server with
    // its user and password. It has to return void, because ASSERT_TRUE leaves the function with a
    // bare return.
    void configure() {
        if (GetParam() == tl::db::Engine::Sqlite)
            ASSERT_TRUE(configure_embedded_demo());
        else
            configure_server(server_text(), server.user, server.password);
    }
    QTemporaryDir dir;
    tl::db::ConnectionSettings server;
};

TEST_P(FirstRun, DemoAccountSetIsReadyForTheClient) {
    configure();
    configure();  // a second run keeps what is there
    QFile ini(config_path());
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    // An empty password is left out because every text contains the empty one, so the check would
    // fail for no reason.
    if (!server.password.isEmpty()) {
        EXPECT_FALSE(ini.readAll().contains(server.password.toUtf8()));
    }
    tl::test::expect_client_opens(demo_db_name());
}

TEST_P(FirstRun, ConfigAndDatabaseFilesAreTheOwnersOnly) {
    configure();
    const auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    // Qt adds the running user's own bits; the owner's, group's and others' are the file's.
    const auto mode = [](const QString& path) {
        return QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
    };
    EXPECT_EQ(mode(config_path()), ownerOnly);
    if (GetParam() == tl::db::Engine::Postgres) return;
    // The directory also needs the execute bit, without which its owner could not enter it.
    EXPECT_EQ(mode(dir.filePath("data")), ownerOnly | QFile::ExeOwner);
    const QStringList files = QDir(dir.filePath("data")).entryList(QDir::Files);
    EXPECT_TRUE(files.contains(demo_db_name() + ".db"));
    // Goes over whatever files the run left in the directory, not just the demo database, and
    // rebuilds the path because entryList gives bare names.
    for (const QString& file : files)
        EXPECT_EQ(mode(dir.filePath("data/" + file)), ownerOnly) << file.toStdString();
}

// A set whose database was lost, or that an interrupted run left unlisted, is made
// whole by the next run.
TEST_P(FirstRun, RepairsALostDemoSet) {
    configure();
    // Only the database goes; the configuration from the first run stays, so the second run starts
    // from a half-present set.
    tl::db::server_admin::dropDatabase(server, demo_db_name());
    configure();
    tl::test::expect_client_opens(demo_db_name());
}

TL_ENGINES(FirstRun);

// The embedded demo replaces another configuration only when the operator says so.
class EmbeddedDemo : public ::testing::Test {
protected:
    void SetUp() override { qputenv("TL_PROGRAM_DIR", dir.path().toUtf8()); }
    void TearDown() override { qunsetenv("TL_PROGRAM_DIR"); }
    // This fixture redirects only the program directory, so the file carries whatever name
    // demo_db_name gives without an override.
    bool demo_exists() const { return QFile::exists(dir.filePath("data/" + demo_db_name() + ".db")); }
    QTemporaryDir dir;
};

TEST_F(EmbeddedDemo, ServerConfigurationStaysUnlessTheOperatorAgrees) {
    write_config({"db.example:5433", "tl", "secret"});
    {
        tl::ui::MessageScript script;
        script.answer(false);
        // A refusal returns false and has to leave things as they were: the server is still
        // configured and no demo file appears. The question names the server that would be
        // replaced.
        EXPECT_FALSE(configure_embedded_demo());
        ASSERT_EQ(script.shown().size(), 1);
        EXPECT_TRUE(script.shown()[0].text.contains("db.example:5433"));
    }
    EXPECT_EQ(read_config().server, "db.example:5433");
    EXPECT_FALSE(demo_exists());
    tl::ui::MessageScript script;
    script.answer(true);
    EXPECT_TRUE(configure_embedded_demo());
    EXPECT_EQ(read_config().server, "sqlite");
    EXPECT_TRUE(demo_exists());
}

TEST_F(EmbeddedDemo, FailedConfigurationIsNamedWithItsReason) {
    write_config({"db.example:5433", "tl", "secret"});
    // Moves the configuration away together with the reason. The double space and the line break
    // are there to show that the reason is later put on one line.
    set_config_aside("FATAL:  password authentication failed\nfor user \"tl\"");
    EXPECT_FALSE(QFile::exists(config_path()));
    {
        tl::ui::MessageScript script;
        script.answer(false);
        EXPECT_FALSE(configure_embedded_demo());
        ASSERT_EQ(script.shown().size(), 1);
        EXPECT_TRUE(script.shown()[0].text.contains("db.example:5433"));
        EXPECT_TRUE(script.shown()[0].text.contains("password authentication failed for user \"tl\""));
    }
    EXPECT_FALSE(demo_exists());
    // Refusing keeps the set-aside configuration, so the next run can ask again; agreeing below
    // removes it.
    EXPECT_TRUE(QFile::exists(failed_config_path()));
    tl::ui::MessageScript script;
    script.answer(true);
    EXPECT_TRUE(configure_embedded_demo());
    EXPECT_FALSE(QFile::exists(failed_config_path()));
    EXPECT_EQ(read_config().server, "sqlite");
}

TEST_F(EmbeddedDemo, EmbeddedConfigurationIsRepairedWithoutAQuestion) {
    // The configuration already names the embedded engine but its database does not exist yet.
    // Nothing of the operator's would be replaced, so no answer is queued.
    write_config({"sqlite", {}, {}});
    tl::ui::MessageScript script;
    script.strict = true;
    EXPECT_TRUE(configure_embedded_demo());
    EXPECT_TRUE(demo_exists());
}
