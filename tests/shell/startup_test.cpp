#include "platform/os/launch_recorder.h"
#include "platform/ui/messages.h"
#include "shell/dm.h"
#include "shell/startup.h"
#include "support/account_set.h"

#include <QFile>

using namespace tl::shell;

// Each row of the start-up failure table, run through the whole start-up.
class Startup : public tl::test::AccountSetTest {
protected:
    // Runs start-up and returns the DM it created (kept apart from the fixture's DM).
    TDM* start() {
        run_client();
        TDM* started = DM;
        DM = dm;
        return started;
    }
    QString catalog_server() const { return server_text(); }
};

TEST_P(Startup, MissingConfigStartsTheConfigurationProgramOnly) {
    tl::os::LaunchRecorder launches;
    tl::ui::MessageScript script;
    TDM* started = start();
    ASSERT_EQ(launches.started.size(), 1);
    EXPECT_TRUE(launches.started[0].endsWith("/Keelstone"));
    EXPECT_TRUE(script.shown().isEmpty());
    EXPECT_FALSE(started->db_connected);
    // The business data modules are created in their fixed order all the same.
    QStringList names;
    for (QObject* m : business_modules()) names << m->objectName();
    EXPECT_EQ(names.mid(0, 14), QStringList({"DM_ZL", "DM_JXC_XS", "DM_JXC_KC", "DM_A", "DM_H", "DM_JXC_CG", "DM_POS",
                                             "DM_GZ", "DM_XLH", "DM_CC", "DM_JXC_LY", "DM_JXC_ZUCHAI", "DM_SHENGCHAN",
                                             "DM_JXC_QTCHURU"}));
}

TEST_P(Startup, EmptyServerNameIsReportedByBothConnectionSteps) {
    write_config("", "");
    tl::ui::MessageScript script;
    TDM* started = start();
    EXPECT_EQ(script.texts(), QStringList({"请创建帐套数据。", "请创建帐套数据。"}));
    EXPECT_EQ(script.shown()[0].title, "提示信息");
    EXPECT_FALSE(started->db_connected);
    EXPECT_TRUE(terminate_requested());
    EXPECT_TRUE(QFile::exists(config_path()));
}

TEST_P(Startup, FailedCatalogConnectionDeletesConfig) {
    if (GetParam() == tl::db::Engine::Sqlite)
        write_config("sqlite:" + programDir.path() + "/nowhere", "");
    else
        write_config(catalog_server(), "wrong password");
    tl::ui::MessageScript script;
    TDM* started = start();
    ASSERT_EQ(script.shown().size(), 2);
    EXPECT_EQ(script.shown()[0].text, "连接配置数据库失败!");
    EXPECT_EQ(script.shown()[1].icon, tl::ui::Icon::Error);
    EXPECT_FALSE(script.shown()[1].text.isEmpty());
    EXPECT_FALSE(started->db_connected);
    EXPECT_FALSE(QFile::exists(config_path()));
    // The next start behaves as if there never was a config.ini.
    tl::os::LaunchRecorder launches;
    start();
    EXPECT_EQ(launches.started.size(), 1);
}

TEST_P(Startup, EmptyCatalogAsksForADefaultSetThenFailsTheAccountSet) {
    write_config(catalog_server(), server.password);
    dm->adoc_main->close();
    tl::db::Connection catalog;
    auto s = server;
    s.database = catalogName;
    catalog.open(s);
    catalog.exec("delete from work_db_sys");
    tl::ui::MessageScript script;
    TDM* started = start();
    ASSERT_GE(script.shown().size(), 3);
    EXPECT_EQ(script.shown()[0].text, "连接帐套数据库失败!请先设置默认的帐套");
    EXPECT_EQ(script.shown()[1].text, "连接帐套数据库失败!");
    EXPECT_EQ(script.shown()[2].icon, tl::ui::Icon::Error);
    EXPECT_FALSE(started->db_connected);
    EXPECT_TRUE(QFile::exists(config_path()));
}

TEST_P(Startup, FailedAccountSetConnectionKeepsConfig) {
    write_config(catalog_server(), server.password);
    tl::db::Connection catalog;
    auto s = server;
    s.database = catalogName;
    catalog.open(s);
    catalog.exec("update work_db_sys set db_name='zt_missing'");
    tl::ui::MessageScript script;
    TDM* started = start();
    ASSERT_EQ(script.shown().size(), 2);
    EXPECT_EQ(script.shown()[0].text, "连接帐套数据库失败!");
    EXPECT_EQ(script.shown()[1].icon, tl::ui::Icon::Error);
    EXPECT_FALSE(started->db_connected);
    EXPECT_TRUE(QFile::exists(config_path()));
}

TEST_P(Startup, ConnectsToTheFirstAccountSetOfTheCatalog) {
    write_config(catalog_server(), server.password);
    tl::ui::MessageScript script;
    TDM fresh;
    fresh.create();
    EXPECT_TRUE(script.shown().isEmpty());
    EXPECT_TRUE(fresh.db_connected);
    EXPECT_EQ(fresh.default_db_name, dbName);
    EXPECT_TRUE(fresh.adoc_main->isOpen());
    EXPECT_EQ(fresh.adoc_main->settings().database, dbName);
}

TL_ENGINES(Startup);
