// Restores a backup over the current account set and ends; given a step, it kills itself
// when the restore reaches that step, as a crash would: the program that the cut-short
// restore test stops. Prints every step it reaches, one a line.
//   account_set_restorer sqlite|postgres <sqlite folder> <backup file> [<step>]
// The catalog is TL_CATALOG_DB's; PostgreSQL is the one the TL_PG_ settings name.
#include "bookwarden/restore.h"
#include "platform/db/step_probe.h"
#include "server/account_sets.h"
#include "support/engines.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <csignal>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4 && args.size() != 5) return 2;
    const auto engine = args[1] == "postgres" ? tl::db::Engine::Postgres : tl::db::Engine::Sqlite;
    const QByteArray stopAt = args.value(4).toUtf8();
    tl::db::set_step_probe([&](const char* step) {
        std::printf("%s\n", step);
        std::fflush(stdout);
        if (stopAt == step) std::raise(SIGKILL);
    });
    tl::server::register_procedures();
    try {
        tl::bookwarden::AccountSetCatalog catalog(tl::test::engine_settings(engine, args[2]));
        // The sessions of a restorer killed just before may outlast it until the server notices.
        QElapsedTimer patience;
        patience.start();
        auto outcome = tl::bookwarden::restore_current_account_set(catalog, args[3]);
        while (outcome == tl::bookwarden::RestoreOutcome::ClientsConnected && !patience.hasExpired(60000)) {
            QThread::msleep(200);
            outcome = tl::bookwarden::restore_current_account_set(catalog, args[3]);
        }
        return outcome == tl::bookwarden::RestoreOutcome::Done ? 0 : 3;
    } catch (const tl::db::DbError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.text()));
        return 1;
    }
}
