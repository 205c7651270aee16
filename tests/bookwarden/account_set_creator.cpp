// Creates one account set and ends: the program that the cut-short creation test kills.
//   account_set_creator sqlite|postgres <sqlite folder> <database> <set name>
// The catalog is TL_CATALOG_DB's; PostgreSQL is the one the TL_PG_ settings name.
#include "bookwarden/account_set_catalog.h"
#include "server/account_sets.h"
#include "support/engines.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5) return 2;
    const auto engine = args[1] == "postgres" ? tl::db::Engine::Postgres : tl::db::Engine::Sqlite;
    tl::server::register_procedures();
    try {
        tl::bookwarden::AccountSetCatalog catalog(tl::test::engine_settings(engine, args[2]));
        catalog.create(args[4], args[3]);
    } catch (const tl::db::DbError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.text()));
        return 1;
    }
    return 0;
}
