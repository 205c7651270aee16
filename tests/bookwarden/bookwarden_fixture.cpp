/*
 * Gives a test databases of its own, removes them afterwards, and boils an account set down to
 * figures that compare between engines. The set-up points the program at a temporary folder and a
 * new catalog through environment variables before it builds the catalog object. Database names
 * collect in `made_`, and the tear-down drops whichever of them still exist, with their
 * "_restoring" companions. A skipped set-up leaves no catalog, and the later steps go by that.
 */
#include "bookwarden_fixture.h"

#include "bookwarden/backup_file.h"
#include "platform/db/column_types.h"
#include "server/account_sets.h"
#include "server/table_names.h"
#include "support/account_set_template.h"

#include <QDir>

namespace tl::test {

QMap<QString, QStringList> set_figures(tl::db::Connection& c) {
    QMap<QString, QStringList> out;
    out["schema"] = tl::bookwarden::recorded_scripts(c);
    for (const QString& table : tl::server::table_names(c) + tl::server::tables_kept_by_triggers()) {
        const auto types = tl::db::readColumnTypes(c, table);
        QStringList numeric;
        for (auto t = types.begin(); t != types.end(); ++t)
            if (t->kind == tl::db::ColumnType::Kind::Integer || t->kind == tl::db::ColumnType::Kind::Decimal ||
                t->kind == tl::db::ColumnType::Kind::Float)
                numeric << t.key();
        numeric.sort();
        QString sql = "select count(*)";
        // The sum over an empty table is null; `coalesce` makes it 0.
        for (const QString& column : numeric) sql += ", coalesce(sum(" + column + "), 0)";
        const QVariantList row = c.select(sql + " from " + table.toLower()).rows.value(0);
        QStringList sums;
        // One fixed form for every number: 2.5 and 2.500 both become 2.500000.
        for (const QVariant& v : row) sums << QString::number(v.toDouble(), 'f', 6);
        out[table.toLower()] = sums;
    }
    return out;
}

void BookwardenTest::SetUp() {
    qputenv("TL_PROGRAM_DIR", programDir.path().toUtf8());
    QDir(programDir.path()).mkpath("data");
    server = engine_settings(GetParam(), programDir.path() + "/data");
    // Leaves before any database is made; `catalog` stays null, which makes `TearDown` return at
    // once.
    if (GetParam() == Engine::Postgres && server.host.isEmpty()) GTEST_SKIP() << "no PostgreSQL server";
    catalogName = fresh_db_name();
    qputenv("TL_CATALOG_DB", catalogName.toUtf8());
    tl::server::register_procedures();
    copy_catalog_template(server, catalogName);
    catalog = std::make_unique<tl::bookwarden::AccountSetCatalog>(server);
}

void BookwardenTest::TearDown() {
    if (!catalog) return;
    made_ << catalogName;
    for (const QString& db : made_)
        for (const QString& name : {db, db + "_restoring"})
            if (tl::db::server_admin::databaseExists(server, name)) tl::db::server_admin::dropDatabase(server, name);
}

bool BookwardenTest::listed(const QString& db) {
    for (const tl::bookwarden::AccountSetRow& row : catalog->list())
        if (row.dbName == db) return true;
    return false;
}

QString BookwardenTest::fresh_db_name() { return unique_db_name("bw"); }

QString BookwardenTest::new_set(const QString& zt_name, bool current) {
    const QString db = fresh_db_name();
    made_ << db;
    copy_account_set_template(server, db);
    // The set must be listed before it can be marked, because `markCurrent` finds it by its name.
    tl::server::list_account_set(server, db, zt_name);
    if (current) catalog->markCurrent(zt_name);
    return db;
}

void CurrentSetTest::SetUp() {
    BookwardenTest::SetUp();
    // A skip in the base returns only from the base's function, so it has to be asked for here.
    if (IsSkipped()) return;
    db = new_set("当前帐套");
    path = programDir.filePath("备份.DAT");
}

}  // namespace tl::test
