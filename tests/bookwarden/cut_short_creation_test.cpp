// Account-set creation killed at random moments, on both engines: afterwards, once the
// next program has opened the catalog, every set is either listed and whole or gone.
#include "bookwarden_fixture.h"
#include "server/account_sets.h"
#include "server/table_names.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <random>

using namespace tl::bookwarden;
namespace admin = tl::db::server_admin;

namespace tl::test {
namespace {

class CutShortCreation : public BookwardenTest {
protected:
    // Starts the creation of `db` in a process of its own.
    void start(QProcess& p, const QString& db) {
        drop_later(db);
        p.start(TL_ACCOUNT_SET_CREATOR, {GetParam() == Engine::Postgres ? "postgres" : "sqlite", server.sqliteFolder,
                                         db, "帐套" + db.right(6)});
        ASSERT_TRUE(p.waitForStarted());
    }
    int notes() {
        tl::db::Connection c;
        c.open(on(catalogName));
        return c.scalar("select count(*) from work_db_creating").toInt();
    }
    bool noted(const QString& db) {
        tl::db::Connection c;
        c.open(on(catalogName));
        return c.scalar("select count(*) from work_db_creating where db_name = ?", {db}).toInt() == 1;
    }
    // Scripts apply all or none: a set with the seed rows of the last ones is whole.
    bool whole(const QString& db) {
        tl::db::Connection c;
        c.open(on(db));
        return tl::server::table_exists(c, "work_gongneng_sm") &&
               c.scalar("select count(*) from work_gongneng_sm").toInt() > 0;
    }
};

TEST_P(CutShortCreation, LeavesNoHalfSet) {
    QElapsedTimer clock;
    clock.start();
    {
        QProcess p;
        start(p, fresh_db_name());
        ASSERT_TRUE(p.waitForFinished(120000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }
    const int full_run_ms = int(clock.elapsed());
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed) + ", a full run " + std::to_string(full_run_ms) + " ms");
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delay_ms(0, full_run_ms);
    QStringList killed;
    for (int run = 0; run < 10; ++run) {
        const QString db = fresh_db_name();
        QProcess p;
        start(p, db);
        QThread::msleep(delay_ms(random));
        p.kill();
        p.waitForFinished();
        killed << db;
    }
    // Right away: a listed set is whole, and a database that is not listed is noted as a
    // creation under way.
    for (const QString& db : killed) {
        SCOPED_TRACE(db.toStdString());
        if (listed(db)) {
            EXPECT_TRUE(whole(db));
        } else if (admin::databaseExists(server, db)) {
            EXPECT_TRUE(noted(db));
        }
    }
    // A killed client's session may outlive it for as long as the server takes to notice;
    // the program that opens the catalog after that drops what the killed ones left.
    QElapsedTimer patience;
    patience.start();
    catalog->ensure();  // what the next start of the program does
    while (notes() > 0 && !patience.hasExpired(60000)) {
        QThread::msleep(200);
        catalog->ensure();
    }
    EXPECT_EQ(notes(), 0);
    for (const QString& db : killed) {
        SCOPED_TRACE(db.toStdString());
        EXPECT_EQ(listed(db), admin::databaseExists(server, db));
    }
}

TL_ENGINES(CutShortCreation);

}  // namespace
}  // namespace tl::test
