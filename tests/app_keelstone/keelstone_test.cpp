// The configuration program as its own process, in a folder of the test's own, on the
// embedded engine (its repair on both). A script named Tradeloom stands in for the client it starts.
#include "server/account_sets.h"
#include "shell/config_file.h"
#include "shell/first_run.h"
#include "support/account_set.h"
#include "support/engines.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <fcntl.h>
#include <functional>
#include <random>
#include <unistd.h>

using namespace tl::shell;

namespace {

// Polls until `done` holds; false when `ms` pass first.
bool wait_until(const std::function<bool()>& done, int ms = 30000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.hasExpired(ms)) return false;
        QThread::msleep(20);
    }
    return true;
}

}  // namespace

class Keelstone : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("TL_PROGRAM_DIR", dir.path().toUtf8());
        QFile client(dir.filePath("Tradeloom"));
        ASSERT_TRUE(client.open(QIODevice::WriteOnly));
        client.write("#!/bin/sh\ntouch \"$(dirname \"$0\")/client-started\"\n");
        client.setPermissions(client.permissions() | QFile::ExeOwner);
        environment.insert("TL_PROGRAM_DIR", dir.path());
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.remove("TL_CATALOG_DB");
        environment.remove("TL_DEMO_DB");
    }
    void TearDown() override { qunsetenv("TL_PROGRAM_DIR"); }
    void start(QProcess& p, const QStringList& arguments = {}) {
        p.setProcessEnvironment(environment);
        p.start(TL_KEELSTONE, arguments);
        ASSERT_TRUE(p.waitForStarted());
    }
    bool client_started() const { return QFile::exists(dir.filePath("client-started")); }
    QTemporaryDir dir;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
};

// However often a run is killed, and wherever, the next complete run leaves a demo
// set that the client opens.
TEST_F(Keelstone, KilledRunsThenACompleteRunLeaveAWorkingDemo) {
    // A complete run elsewhere tells how long one takes on this machine now.
    QTemporaryDir elsewhere;
    QElapsedTimer clock;
    {
        QProcess p;
        environment.insert("TL_PROGRAM_DIR", elsewhere.path());
        clock.start();
        start(p);
        ASSERT_TRUE(p.waitForFinished(60000));
        environment.insert("TL_PROGRAM_DIR", dir.path());
    }
    const int full_run_ms = int(clock.elapsed());
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed) + ", a full run " + std::to_string(full_run_ms) + " ms");
    std::mt19937 random(seed);
    // The program's own start-up takes the first part of a run.
    std::uniform_int_distribution<int> delay_ms(full_run_ms / 4, full_run_ms);
    for (int run = 0; run < 20; ++run) {
        QProcess p;
        start(p);
        QThread::msleep(delay_ms(random));
        p.kill();
        p.waitForFinished();
    }
    QFile::remove(dir.filePath("client-started"));

    QProcess p;
    start(p);
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_TRUE(wait_until([&] { return client_started(); }));

    // Whole as Keelstone left it: the client would add missing scripts itself.
    tl::db::Connection demo;
    demo.open(tl::db::ConnectionSettings::fromServerText("sqlite", {}, {}, demo_db_name(), dir.filePath("data")));
    EXPECT_EQ(demo.scalar("select count(*) from csys_user where usercode='admin'").toInt(), 1);

    tl::test::expect_client_opens(demo_db_name());
}

TEST_F(Keelstone, HelpNeedsNoDisplay) {
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) environment.remove(name);
    QProcess p;
    start(p, {"--help"});
    ASSERT_TRUE(p.waitForFinished());
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_TRUE(p.readAllStandardOutput().contains("--server"));
    EXPECT_FALSE(QFile::exists(config_path()));
}

// On a terminal the password is asked for and not echoed; the failure goes to standard
// error, and nothing is configured.
TEST_F(Keelstone, PasswordIsAskedWithoutEchoAndErrorsGoToStandardError) {
    int closedPort = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        closedPort = probe.serverPort();
    }
    const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);
    ASSERT_EQ(grantpt(terminal), 0);
    ASSERT_EQ(unlockpt(terminal), 0);
    const QByteArray terminalName = ptsname(terminal);
    fcntl(terminal, F_SETFL, O_NONBLOCK);

    QProcess p;
    p.setChildProcessModifier([&] {
        const int input = ::open(terminalName.constData(), O_RDWR);
        dup2(input, STDIN_FILENO);
    });
    start(p, {"--server", "127.0.0.1:" + QString::number(closedPort), "--user", "tl"});
    QByteArray errors;
    const auto errors_hold = [&](const char* text) {
        return wait_until([&] {
            p.waitForReadyRead(20);
            errors += p.readAllStandardError();
            return errors.contains(text);
        });
    };
    ASSERT_TRUE(errors_hold("Password for tl: "));
    ASSERT_EQ(::write(terminal, "s3cret\n", 7), 7);
    // The error, with its reason, is written before the error box, which nobody answers here.
    const QByteArray why =
        "Keelstone: 无法连接数据库服务器 127.0.0.1:" + QByteArray::number(closedPort) + "：服务器没有响应。";
    EXPECT_TRUE(errors_hold(why.constData())) << errors.toStdString();
    p.kill();
    p.waitForFinished();
    QByteArray shown(4096, '\0');
    const ssize_t n = ::read(terminal, shown.data(), shown.size());
    shown.truncate(qMax<ssize_t>(n, 0));
    ::close(terminal);
    EXPECT_FALSE(shown.contains("s3cret"));
    EXPECT_FALSE(errors.contains("s3cret"));
    EXPECT_FALSE(QFile::exists(config_path()));
}

// The run command's repair, before it starts the client: the demo set whose database was
// lost is made whole when it is the set the client opens; when the operator put another
// set first, the demo set is theirs to mend or leave lost.
class KeelstoneRepair : public Keelstone, public ::testing::WithParamInterface<tl::test::Engine> {
protected:
    void SetUp() override {
        Keelstone::SetUp();
        server = tl::test::engine_settings(GetParam(), dir.filePath("data"));
        if (GetParam() == tl::test::Engine::Postgres && server.host.isEmpty()) GTEST_SKIP() << "no PostgreSQL server";
        // A server of its own names: tests share PostgreSQL servers.
        for (const auto& [variable, prefix] : {std::pair{"TL_CATALOG_DB", "cat"}, std::pair{"TL_DEMO_DB", "demo"}}) {
            const QString db = tl::test::unique_db_name(prefix);
            qputenv(variable, db.toUtf8());
            environment.insert(variable, db);
        }
    }
    void TearDown() override {
        if (!server.host.isEmpty())
            for (const QString& db : {tl::server::catalog_db_name(), demo_db_name()})
                if (tl::db::server_admin::databaseExists(server, db)) tl::db::server_admin::dropDatabase(server, db);
        qunsetenv("TL_CATALOG_DB");
        qunsetenv("TL_DEMO_DB");
        Keelstone::TearDown();
    }
    // Keelstone as the README has it run: without arguments, or for a PostgreSQL server.
    void set_up_demo() {
        QProcess p;
        if (GetParam() == tl::test::Engine::Sqlite) {
            start(p);
        } else {
            start(p, {"--server", server.host + ":" + QString::number(server.port), "--user", server.user});
            p.write(server.password.toUtf8() + "\n");
            p.closeWriteChannel();
        }
        ASSERT_TRUE(p.waitForFinished(60000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        ASSERT_TRUE(wait_until([&] { return client_started(); }));
        QFile::remove(dir.filePath("client-started"));
    }
    void repair() {
        QProcess p;
        start(p, {"--repair"});
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        EXPECT_FALSE(client_started());
    }
    bool demo_exists() const { return tl::db::server_admin::databaseExists(server, demo_db_name()); }
    tl::db::ConnectionSettings server;
};

TEST_P(KeelstoneRepair, ALostDemoIsMadeWholeOnlyWhileItIsTheSetTheClientOpens) {
    set_up_demo();
    tl::db::server_admin::dropDatabase(server, demo_db_name());
    repair();
    tl::test::expect_client_opens(demo_db_name());

    tl::db::ConnectionSettings catalog = server;
    catalog.database = tl::server::catalog_db_name();
    tl::db::Connection c;
    c.open(catalog);
    c.exec("update work_db_sys set db_name = 'tl_own_set', zt_name = '自己的帐套'");
    c.close();
    tl::db::server_admin::dropDatabase(server, demo_db_name());
    repair();
    EXPECT_FALSE(demo_exists());
}

TL_ENGINES(KeelstoneRepair);
