/*
 * Drives the client's start-up through its failures and successes and checks what the operator
 * sees, the exit code and what becomes of the configuration. Start-up reads the configuration,
 * connects to the catalog, takes the account set named there, connects to that and then asks for a
 * sign-in. A test breaks one of these steps, usually by editing the configuration or the catalog,
 * and calls start. A refused catalog login sets the configuration aside, while later failures and
 * an unreachable server keep it.
 */
#include "shell/startup.h"
#include "platform/os/launch_recorder.h"
#include "platform/ui/messages.h"
#include "shell/data_modules.h"
#include "shell/dm.h"
#include "shell/sign_in.h"
#include "support/account_set.h"
#include "support/modal_dialog.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>

using namespace tl::shell;

// Each row of the start-up failure table, run through the whole start-up.
class Startup : public tl::test::AccountSetTest {
protected:
    // Runs start-up and returns the DM it created (kept apart from the fixture's DM); the
    // process's exit code in `exitCode`.
    TDM* start() {
        // run_client replaces the global DM. The new one is handed to the test and the fixture's
        // is put back, so that later code and the teardown work with the fixture's own connection.
        exitCode = run_client();
        TDM* started = DM;
        DM = dm;
        return started;
    }
    QString catalog_server() const { return server_text(); }
    int exitCode = -1;
};

TEST_P(Startup, MissingConfigStartsTheConfigurationProgramOnly) {
    tl::os::LaunchRecorder launches;
    tl::ui::MessageScript script;
    // Registered with the purchasing-side name first, while the expected order below begins with
    // DM_ZL. That shows the order is fixed by the start-up and not by registration.
    for (const char* module : {"TDM_JXC_CG", "TDM_ZL"})
        register_data_module(module, [module](QObject* owner) {
            auto* m = new QObject(owner);
            // Drops the leading T: TDM_ZL becomes DM_ZL.
            m->setObjectName(QString(module).mid(1));
            return m;
        });
    TDM* started = start();
    // No configuration was written, so the start-up launches the configuration program and ends
    // with code 0, without a message.
    ASSERT_EQ(launches.started.size(), 1);
    EXPECT_TRUE(launches.started[0].endsWith("/Keelstone"));
    EXPECT_EQ(exitCode, 0) << "the configuration program takes over";
    EXPECT_TRUE(script.shown().isEmpty());
    EXPECT_FALSE(started->db_connected);
    // The registered data modules are created in their fixed order all the same,
    // whatever order their subsystems registered them in.
    QStringList names;
    for (QObject* m : business_modules()) names << m->objectName();
    EXPECT_EQ(names, QStringList({"DM_ZL", "DM_JXC_CG"}));
}

TEST_P(Startup, EmptyServerNameIsReportedByBothConnectionSteps) {
    write_config("", "");
    tl::ui::MessageScript script;
    TDM* started = start();
    // The same message comes twice, once from the catalog step and once from the account set step:
    // the first failure does not stop the second attempt.
    EXPECT_EQ(script.texts(), QStringList({"请创建帐套数据。", "请创建帐套数据。"}));
    EXPECT_EQ(script.shown()[0].title, "提示信息");
    EXPECT_NE(exitCode, 0);
    EXPECT_FALSE(started->db_connected);
    EXPECT_TRUE(terminate_requested());
    // An empty server name leaves the configuration in place, unlike a refused one.
    EXPECT_TRUE(QFile::exists(config_path()));
}

TEST_P(Startup, RefusedConfigurationIsSetAside) {
    // SQLite has no password to get wrong, so there the refusal comes from a directory that does
    // not exist.
    if (GetParam() == tl::db::Engine::Sqlite)
        write_config("sqlite:" + programDir.path() + "/nowhere", "");
    else
        write_config(catalog_server(), "wrong password");
    tl::ui::MessageScript script;
    TDM* started = start();
    ASSERT_EQ(script.shown().size(), 2);
    EXPECT_EQ(script.shown()[0].text, "连接配置数据库失败!");
    EXPECT_EQ(script.shown()[1].icon, tl::ui::Icon::Error);
    // The message gives the exact cause for the engine: the file that was looked for, or the
    // server and user that were turned down.
    EXPECT_EQ(script.shown()[1].text,
              GetParam() == tl::db::Engine::Sqlite
                  ? "数据库“" + catalogName + "”不存在（找不到文件 " + programDir.path() + "/nowhere/" + catalogName +
                        ".db）。"
                  : "数据库服务器 " + catalog_server() + " 拒绝了用户“" + server.user + "”的登录：密码不正确。");
    EXPECT_FALSE(started->db_connected);
    EXPECT_FALSE(QFile::exists(config_path()));
    // Kept aside with the reason, for the configuration program to show.
    EXPECT_EQ(failed_config_reason(), script.shown()[1].text.simplified());
    EXPECT_NE(exitCode, 0);
    // The next start runs the configuration program.
    tl::os::LaunchRecorder launches;
    // The configuration is gone by now, so this start takes the same path as one without any
    // configuration.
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
    // The catalog can still be opened but lists no account set, so there is no default to connect
    // to.
    catalog.exec("delete from work_db_sys");
    tl::ui::MessageScript script;
    TDM* started = start();
    // At least three, because only the first three are examined; the assertion keeps the indexing
    // below in range.
    ASSERT_GE(script.shown().size(), 3);
    EXPECT_EQ(script.shown()[0].text, "连接帐套数据库失败!请先设置默认的帐套");
    EXPECT_EQ(script.shown()[1].text, "连接帐套数据库失败!");
    EXPECT_EQ(script.shown()[2].icon, tl::ui::Icon::Error);
    EXPECT_FALSE(started->db_connected);
    EXPECT_NE(exitCode, 0);
    // The catalog connection worked, so the configuration is not to blame and stays.
    EXPECT_TRUE(QFile::exists(config_path()));
}

TEST_P(Startup, FailedAccountSetConnectionKeepsConfig) {
    write_config(catalog_server(), server.password);
    tl::db::Connection catalog;
    auto s = server;
    s.database = catalogName;
    catalog.open(s);
    // The catalog now names a database that does not exist: its own connection succeeds and only
    // the account set's fails.
    catalog.exec("update work_db_sys set db_name='zt_missing'");
    tl::ui::MessageScript script;
    TDM* started = start();
    ASSERT_EQ(script.shown().size(), 2);
    EXPECT_EQ(script.shown()[0].text, "连接帐套数据库失败!");
    EXPECT_EQ(script.shown()[1].icon, tl::ui::Icon::Error);
    EXPECT_FALSE(started->db_connected);
    EXPECT_NE(exitCode, 0);
    EXPECT_TRUE(QFile::exists(config_path()));
}

// A sign-in that fails (a wrong password) and is given up ends the client as a failure.
TEST_P(Startup, AGivenUpSignInEndsNonZero) {
    write_config(catalog_server(), server.password);
    tl::ui::MessageScript script;
    TDM* started = nullptr;
    // start blocks while the sign-in dialog is open, so the second function works the dialog from
    // inside. The wrong password brings a message and leaves the dialog open; the cancel button
    // then ends it.
    tl::test::with_modal<Tfrm_denglu>([&] { started = start(); },
                                      [](Tfrm_denglu& dialog) {
                                          dialog.findChild<QLineEdit*>("Edit_usercode")->setText("admin");
                                          dialog.findChild<QLineEdit*>("Edit_password")->setText("wrong");
                                          dialog.findChild<QPushButton*>("bt_ok")->click();
                                          dialog.findChild<QPushButton*>("bt_canel")->click();
                                      });
    EXPECT_EQ(script.texts(), QStringList{"此用户编码或密码错误，请重新录入"});
    // The database was reached; only the sign-in failed, and that alone makes the exit code
    // non-zero.
    EXPECT_TRUE(started->db_connected);
    EXPECT_NE(exitCode, 0);
}

TEST_P(Startup, ConnectsToTheFirstAccountSetOfTheCatalog) {
    write_config(catalog_server(), server.password);
    tl::ui::MessageScript script;
    TDM fresh;
    // Creates the data module directly instead of through run_client, so no sign-in dialog opens.
    fresh.create();
    EXPECT_TRUE(script.shown().isEmpty());
    EXPECT_TRUE(fresh.db_connected);
    EXPECT_EQ(fresh.default_db_name, dbName);
    EXPECT_TRUE(fresh.adoc_main->isOpen());
    EXPECT_EQ(fresh.adoc_main->settings().database, dbName);
}

// An account set of a build before the script record gets every later script when the
// client opens it.
TEST_P(Startup, OpeningAnOlderAccountSetBringsItUpToDate) {
    write_config(catalog_server(), server.password);
    const QString older = tl::test::unique_db_name("zt");
    tl::db::server_admin::createDatabase(server, older);
    {
        tl::db::Connection c;
        auto s = server;
        s.database = older;
        c.open(s);
        // Gives the new database only the baseline schema, so the later scripts are still to be
        // run.
        tl::test::apply_baseline_account_set_schema(c);
        s.database = catalogName;
        // Opening the same connection again moves it to the catalog, whose entry is then pointed
        // at the older set.
        c.open(s);
        c.exec("update work_db_sys set db_name = ?", {older});
    }
    {
        // The scope closes this connection before the database is dropped; PostgreSQL refuses to
        // drop one that is in use.
        TDM opened;
        opened.create();
        ASSERT_TRUE(opened.db_connected);
        const QString scripts = "select count(*) from sys_schema_script";
        // Compared with the fixture's current set, so the expected number need not be changed when
        // a script is added.
        EXPECT_EQ(opened.adoc_main->scalar(scripts), dm->adoc_main->scalar(scripts));
    }
    tl::db::server_admin::dropDatabase(server, older);
}

TL_ENGINES(Startup);

// A PostgreSQL server that is down is a short outage, not a wrong configuration.
TEST(StartupOutage, UnreachableServerKeepsConfigAndNeverBuildsADemo) {
    QTemporaryDir programDir;
    qputenv("TL_PROGRAM_DIR", programDir.path().toUtf8());
    int closedPort = 0;
    {
        // Listening without a port number lets the system pick a free one. When the probe leaves
        // its scope the port closes, which gives an address where nothing answers.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        closedPort = probe.serverPort();
    }
    write_config({"127.0.0.1:" + QString::number(closedPort), "tl", "secret"});
    // The exact bytes are kept, so that even a rewrite with the same meaning would be noticed.
    const QByteArray configured = [] {
        QFile f(config_path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // The second start shows that the first left nothing behind that would change the outcome.
    for (int start = 0; start < 2; ++start) {
        tl::os::LaunchRecorder launches;
        tl::ui::MessageScript script;
        TDM dm;
        try {
            dm.create();
            ADD_FAILURE() << "connected to a closed port";
        } catch (const tl::db::DbError& e) {
            EXPECT_EQ(e.text(), "无法连接数据库服务器 127.0.0.1:" + QString::number(closedPort) + "：服务器没有响应。");
        }
        // value(0) gives empty text when no message was shown, so the check fails instead of
        // reading past the end.
        EXPECT_EQ(script.texts().value(0), "连接配置数据库失败!");
        EXPECT_TRUE(launches.started.isEmpty());
        QFile f(config_path());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), configured);
    }
    // An outage neither sets the configuration aside nor creates the data directory where an
    // embedded demo would go.
    EXPECT_FALSE(QFile::exists(failed_config_path()));
    EXPECT_FALSE(QDir(programDir.filePath("data")).exists());
    qunsetenv("TL_PROGRAM_DIR");
}
