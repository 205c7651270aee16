#include "platform/ui/messages.h"
#include "shell/dm.h"
#include "shell/first_run.h"
#include "support/engines.h"

#include <QFile>

using namespace tl::shell;

// What the configuration program leaves behind is what the client's start-up needs.
class FirstRun : public ::testing::TestWithParam<tl::db::Engine> {
protected:
    void SetUp() override {
        qputenv("TL_PROGRAM_DIR", dir.path().toUtf8());
        qputenv("TL_CATALOG_DB", tl::test::unique_db_name("cat").toUtf8());
        server = tl::test::engine_settings(GetParam(), dir.filePath("data"));
        if (GetParam() == tl::db::Engine::Postgres && server.host.isEmpty()) GTEST_SKIP() << "no PostgreSQL server";
    }
    void TearDown() override {
        if (GetParam() == tl::db::Engine::Postgres && !server.host.isEmpty()) {
            for (const QString& db : {kDemoDbName, qEnvironmentVariable("TL_CATALOG_DB")})
                if (tl::db::server_admin::databaseExists(server, db)) tl::db::server_admin::dropDatabase(server, db);
        }
        qunsetenv("TL_PROGRAM_DIR");
        qunsetenv("TL_CATALOG_DB");
    }
    void configure() {
        if (GetParam() == tl::db::Engine::Sqlite)
            configure_embedded_demo();
        else
            configure_server(server.host + ":" + QString::number(server.port), server.user, server.password);
    }
    QTemporaryDir dir;
    tl::db::ConnectionSettings server;
};

TEST_P(FirstRun, DemoAccountSetIsReadyForTheClient) {
    configure();
    configure();  // a second run keeps what is there
    if (GetParam() == tl::db::Engine::Sqlite) {
        EXPECT_TRUE(QFile::exists(dir.filePath("data/" + kDemoDbName + ".db")));
    }
    QFile ini(config_path());
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    if (!server.password.isEmpty()) {
        EXPECT_FALSE(ini.readAll().contains(server.password.toUtf8()));
    }

    tl::ui::MessageScript script;
    TDM dm;
    dm.create();
    EXPECT_TRUE(script.shown().isEmpty());
    ASSERT_TRUE(dm.db_connected);
    EXPECT_EQ(dm.default_db_name, kDemoDbName);
    EXPECT_EQ(dm.adoc_main->scalar("select count(*) from csys_user where usercode='admin'").toInt(), 1);
    EXPECT_EQ(dm.adoc_dataset->scalar("select count(*) from work_db_sys").toInt(), 1);
}

TL_ENGINES(FirstRun);
