// How fast the administration program backs up and restores an account set: a set with
// N movement rows (1,000,000 unless --rows says otherwise) backed up into this program's
// file and restored from it, next to the engine's own tools on the same database (on
// SQLite the sqlite3 program's .backup and .restore, on PostgreSQL pg_dump -Fc and
// pg_restore into a new database), each --runs times (5 unless given) in turn. Prints the
// median and worst of each and the ratio of the medians to the tool's.
//   backup_bench [--rows N] [--runs N] [--max-ratio R]
// Runs on SQLite, and on PostgreSQL when TL_PG_HOST names a server. Ends with status 1
// when a ratio passes --max-ratio (0, none, unless given).
#include "bench_engines.h"
#include "bench_timing.h"
#include "bookwarden/restore.h"
#include "platform/db/database_names.h"
#include "platform/os/process_setup.h"
#include "server/account_sets.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

using namespace bench;
namespace admin = tl::db::server_admin;

namespace {

void fill(tl::db::Connection& c, int rows) {
    tl::server::apply_account_set_schema(c);
    c.exec(
        "insert into jxc_kucun_xh (picino, hid, ckid, hkid, sl, h_dj, doc_kind, dh, orderid) "
        "with recursive n(i) as (select 1 union all select i + 1 from n where i < cast(? as integer)) "
        "select 'P' || i, i % 1000, 1 + i % 3, 1, i % 7 + 0.5, 1.25, 'jxc_kc_pd', 'PD' || (i / 10), i from n",
        {rows});
    // Both sides read the database as a program finds it after its writers have closed.
    if (c.engine() == tl::db::Engine::Sqlite) c.exec("pragma wal_checkpoint(truncate)");
}

void run_tool(const QString& program, const QStringList& arguments, const tl::db::ConnectionSettings& s) {
    QProcess p;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PGPASSWORD", s.password);
    p.setProcessEnvironment(environment);
    p.start(program, arguments);
    if (!p.waitForFinished(-1) || p.exitCode() != 0)
        throw std::runtime_error((program + ": " + QString::fromLocal8Bit(p.readAllStandardError())).toStdString());
}

QStringList pg_login(const tl::db::ConnectionSettings& s) {
    return {"-h", s.host, "-p", QString::number(s.port), "-U", s.user};
}

// The engine's own backup and restore of `db`, in ms.
std::pair<double, double> tool_times(const BenchEngine& e, const QString& folder) {
    const QString db = e.database.database;
    const QString copy = db + "_tool";
    const QString file = folder + "/tool.backup";
    if (e.server.engine == tl::db::Engine::Sqlite) {
        const QString path = tl::db::sqliteDatabasePath(e.server.sqliteFolder, db);
        const QString target = tl::db::sqliteDatabasePath(e.server.sqliteFolder, copy);
        const double backup = timedMs([&] { run_tool("sqlite3", {path, ".backup '" + file + "'"}, e.server); });
        const double restore = timedMs([&] { run_tool("sqlite3", {target, ".restore '" + file + "'"}, e.server); });
        QFile::remove(target);
        return {backup, restore};
    }
    const double backup = timedMs([&] {
        run_tool("pg_dump", pg_login(e.server) + QStringList{"-Fc", "-f", file, tl::db::postgresDatabaseName(db)},
                 e.server);
    });
    admin::createDatabase(e.server, copy);
    const double restore = timedMs([&] {
        run_tool("pg_restore", pg_login(e.server) + QStringList{"-d", tl::db::postgresDatabaseName(copy), file},
                 e.server);
    });
    admin::dropDatabase(e.server, copy);
    return {backup, restore};
}

}  // namespace

int main(int argc, char** argv) {
    tl::os::set_up_process();
    QCoreApplication app(argc, argv);
    const Options options(app.arguments());
    const int rows = options.count("--rows", 1000000);
    const int runs = options.count("--runs", 5);
    const double maxRatio = options.limit("--max-ratio", 0);
    tl::server::register_procedures();
    QTemporaryDir dir;
    qputenv("TL_CATALOG_DB", ("bench_catalog_" + QString::number(QCoreApplication::applicationPid())).toUtf8());
    double worst = 0;
    try {
        for (const auto& engine : engines(dir.path())) {
            const QString db = engine->database.database;
            {
                tl::db::Connection c;
                c.open(engine->database);
                fill(c, rows);
            }
            tl::bookwarden::AccountSetCatalog catalog(engine->server);
            catalog.ensure();
            tl::server::list_account_set(engine->server, db, "bench");
            catalog.markCurrent("bench");
            const QString file = dir.filePath("bench.DAT");
            RunTimes backup, restore, toolBackup, toolRestore;
            for (int run = 0; run < runs; ++run) {
                backup.ms.push_back(timedMs([&] {
                    tl::bookwarden::backup_current_account_set(catalog, file, tl::bookwarden::BackupMode::Replace);
                }));
                restore.ms.push_back(timedMs([&] {
                    if (tl::bookwarden::restore_current_account_set(catalog, file) !=
                        tl::bookwarden::RestoreOutcome::Done)
                        throw std::runtime_error("the restore was refused");
                }));
                const auto [toolBackupMs, toolRestoreMs] = tool_times(*engine, dir.path());
                toolBackup.ms.push_back(toolBackupMs);
                toolRestore.ms.push_back(toolRestoreMs);
            }
            admin::dropDatabase(engine->server, tl::server::catalog_db_name());
            const auto print = [&](const char* what, const RunTimes& ours, const RunTimes& tool) {
                std::printf("%s, %d movement rows, %s: median %.0f ms of %d runs, worst %.0f ms; the engine's tool %.0f "
                            "ms; ratio %.2f\n",
                            engine->label.c_str(), rows, what, ours.median(), runs, ours.worst(), tool.median(),
                            ours.median() / tool.median());
                worst = std::max(worst, ours.median() / tool.median());
            };
            print("backup", backup, toolBackup);
            print("restore", restore, toolRestore);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "backup_bench: %s\n", e.what());
        return 1;
    }
    if (maxRatio > 0 && worst > maxRatio) {
        std::fprintf(stderr, "backup_bench: a ratio of %.2f passes %.2f\n", worst, maxRatio);
        return 1;
    }
    return 0;
}
