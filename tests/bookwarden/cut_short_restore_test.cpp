// A restore killed at each of its steps, on both engines: right afterwards the set is
// there and whole, with its old content or the backup's, and the next restore finds it
// and completes.
#include "bookwarden/restore.h"
#include "bookwarden_fixture.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

using namespace tl::bookwarden;
namespace admin = tl::db::server_admin;

namespace tl::test {
namespace {

class CutShortRestore : public CurrentSetTest {
protected:
    // Runs the restore in a program of its own, stopped at `step` unless it is empty;
    // returns the steps it reached.
    QStringList run_restorer(const QString& step, QProcess::ExitStatus expected) {
        QProcess p;
        QStringList args{GetParam() == Engine::Postgres ? "postgres" : "sqlite", server.sqliteFolder, path};
        if (!step.isEmpty()) args << step;
        p.start(TL_ACCOUNT_SET_RESTORER, args);
        EXPECT_TRUE(p.waitForFinished(120000));
        EXPECT_EQ(p.exitStatus(), expected) << p.readAllStandardError().toStdString();
        if (expected == QProcess::NormalExit) {
            EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        }
        return QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }
    QMap<QString, QStringList> figures() {
        tl::db::Connection c;
        c.open(on(db));
        return set_figures(c);
    }
    void add_customer(const QString& code) {
        tl::db::Connection c;
        c.open(on(db));
        c.exec("insert into zl_qy_kehu (K_code, K_name, caption, qyid, wid, bit_en) values (?, ?, ?, 0, 1, 1)",
               {code, code, code});
    }
    // A killed program's sessions may outlast it until the server notices.
    RestoreOutcome restore_when_free() {
        QElapsedTimer patience;
        patience.start();
        RestoreOutcome outcome;
        while ((outcome = restore_current_account_set(*catalog, path)) == RestoreOutcome::ClientsConnected &&
               !patience.hasExpired(60000))
            QThread::msleep(200);
        return outcome;
    }
    void expect_no_leftovers() {
        for (const QString& name : {db + "_replaced", db + "_restoring"})
            EXPECT_FALSE(admin::databaseExists(server, name)) << name.toStdString();
    }
};

TEST_P(CutShortRestore, EveryStepLeavesTheOldOrTheNewSetWhole) {
    add_customer("K-BACKED");
    ASSERT_TRUE(backup_current_account_set(*catalog, path, BackupMode::Replace));
    const auto backedUp = figures();
    const QStringList steps = run_restorer({}, QProcess::NormalExit);
    EXPECT_EQ(figures(), backedUp);
    // the load, and the swap with its parts on PostgreSQL
    ASSERT_GE(steps.size(), GetParam() == Engine::Postgres ? 4 : 2) << steps.join(", ").toStdString();
    for (const QString& step : steps) {
        SCOPED_TRACE(step.toStdString());
        drop_later(db + "_replaced");
        add_customer("K-" + step.left(10));
        const auto old = figures();
        ASSERT_NE(old, backedUp);
        run_restorer(step, QProcess::CrashExit);
        ASSERT_TRUE(admin::databaseExists(server, db));
        const auto now = figures();
        EXPECT_TRUE(now == old || now == backedUp);
        EXPECT_EQ(restore_when_free(), RestoreOutcome::Done);
        EXPECT_EQ(figures(), backedUp);
        expect_no_leftovers();
    }
}

// An earlier build could be cut short with the set renamed aside and not yet replaced:
// the next restore puts it back first.
TEST_P(CutShortRestore, ASetLeftAsideIsPutBack) {
    if (GetParam() != Engine::Postgres) GTEST_SKIP() << "SQLite replaces a set's file in one rename";
    ASSERT_TRUE(backup_current_account_set(*catalog, path, BackupMode::Replace));
    const auto backedUp = figures();
    drop_later(db + "_replaced");
    {
        tl::db::ConnectionSettings maintenance = server;
        maintenance.database = "postgres";
        tl::db::Connection c;
        c.open(maintenance);
        c.exec("ALTER DATABASE " + db + " RENAME TO " + db + "_replaced");
    }
    EXPECT_EQ(restore_current_account_set(*catalog, path), RestoreOutcome::Done);
    EXPECT_EQ(figures(), backedUp);
    expect_no_leftovers();
}

TL_ENGINES(CutShortRestore);

}  // namespace
}  // namespace tl::test
