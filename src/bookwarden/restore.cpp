#include "bookwarden/restore.h"

#include "bookwarden/backup_file.h"
#include "platform/db/database_replace.h"
#include "platform/db/table_copy.h"
#include "server/account_sets.h"
#include "server/table_names.h"

#include <QFile>
#include <functional>

namespace tl::bookwarden {

using tl::db::Connection;
using tl::db::DbError;
namespace admin = tl::db::server_admin;

namespace {

// The scripts that shape a set's tables; the demonstration rows' scripts add rows only.
QStringList schema_scripts(QStringList scripts) {
    scripts.removeIf([](const QString& s) { return s.startsWith(QStringLiteral("demo/")); });
    return scripts;
}

// Loads the current table's rows; returns how many the backup says there were.
quint64 load_rows(Connection& c, const BackupTable& table, BackupReader& backup) {
    QStringList columns;
    for (const QString& column : table.columns) columns << tl::server::checked_identifier(column);
    tl::db::RowLoader loader(c, tl::server::checked_identifier(table.name), columns);
    QByteArray rows;
    quint64 count = 0, total = 0;
    try {
        while (backup.nextRows(rows, count)) {
            loader.add(rows.constData(), rows.size());
            total += count;
        }
        loader.finish();
    } catch (const DbError& e) {
        throw DbError(QStringLiteral("恢复表 %1 的数据时出错：%2").arg(table.name, e.text()));
    }
    return total;
}

// Identity columns go on from the highest key the backup brought.
void continue_identities(Connection& c) {
    if (c.engine() != tl::db::Engine::Postgres) return;
    const auto identities = c.select(
        "select table_name, column_name from information_schema.columns "
        "where table_schema = current_schema() and is_identity = 'YES'");
    for (const QVariantList& r : identities.rows) {
        const QString table = tl::server::checked_identifier(r[0].toString());
        const QString column = tl::server::checked_identifier(r[1].toString());
        c.scalar(
            QStringLiteral("select setval(pg_get_serial_sequence('%1', '%2'), coalesce(max(%2), 0) + 1, false) from %1")
                .arg(table, column));
    }
}

// SQLite loads a fresh database fastest straight into its file with a page cache that
// holds the load and without any journal: no write-ahead log to copy from afterwards, no
// rollback journal to write, since the staging file is its own until it is checked and is
// dropped whole when anything fails.
void prefer_bulk_load(Connection& c) {
    if (c.engine() != tl::db::Engine::Sqlite) return;
    c.exec(QStringLiteral("pragma journal_mode = off"));
    c.exec(QStringLiteral("pragma cache_size = -262144"));
}

// The loaded file takes the set's place as every set's file is: in write-ahead mode.
void end_bulk_load(Connection& c) {
    if (c.engine() != tl::db::Engine::Sqlite) return;
    c.exec(QStringLiteral("pragma journal_mode = wal"));
}

// Both engines build an index over loaded rows far faster than row by row: the staging
// database's indexes (not those of its keys) go for the load, in its transaction, and
// come back after it. Returns the statements that make them.
QStringList set_indexes_aside(Connection& c) {
    QStringList creates;
    const auto indexes =
        c.select(c.engine() == tl::db::Engine::Sqlite
                     ? "select name, sql from sqlite_master where type = 'index' and sql is not null"
                     : "select indexname, indexdef from pg_indexes where schemaname = current_schema() "
                       "and indexname not in (select conname from pg_constraint)");
    for (const QVariantList& r : indexes.rows) {
        c.exec("drop index " + tl::server::checked_identifier(r[0].toString()));
        creates << r[1].toString();
    }
    return creates;
}

// Fills the fresh database `c` (this program's schema) with the backup's rows in one
// transaction, and checks that every table holds what the backup says it held.
void load_backup(Connection& c, BackupReader& backup) {
    if (schema_scripts(backup.header().scripts) != schema_scripts(recorded_scripts(c)))
        throw DbError(QStringLiteral("备份文件的数据结构与本程序的帐套不同，不能恢复。"));
    QStringList tables = tl::server::table_names(c);
    tables.removeAll(kScriptRecordTable);
    QHash<QString, quint64> expected;
    prefer_bulk_load(c);
    tl::db::Transaction work(c);
    for (const QString& table : tables + tl::server::tables_kept_by_triggers())
        c.exec("delete from " + tl::server::checked_identifier(table));
    const QStringList indexes = set_indexes_aside(c);
    BackupTable table;
    while (backup.nextTable(table)) {
        if (!tables.contains(table.name))
            throw DbError(QStringLiteral("备份文件中的表 %1 在帐套中不存在。").arg(table.name));
        expected[table.name] = load_rows(c, table, backup);
    }
    for (const QString& index : indexes) c.exec(index);
    for (const QString& name : tables) {
        const quint64 count = c.scalar("select count(*) from " + tl::server::checked_identifier(name)).toULongLong();
        if (count != expected.value(name, 0))
            throw DbError(QStringLiteral("恢复后表 %1 的行数与备份不符，没有恢复。").arg(name));
    }
    continue_identities(c);
    work.commit();
    end_bulk_load(c);
}

// Builds the set's new content in a database of its own (`build` makes it), then puts
// that in the set's place; the set is left as it was when anything fails.
RestoreOutcome replace_account_set(AccountSetCatalog& catalog, const QString& db,
                                   const std::function<void(const QString& staging)>& build) {
    if (!valid_database_name(db)) throw DbError(QStringLiteral("数据库名称“%1”无效。").arg(db));
    const auto& server = catalog.server();
    if (admin::anyClientConnected(server, db)) return RestoreOutcome::ClientsConnected;
    const QString staging = db + QStringLiteral("_restoring");
    if (admin::databaseExists(server, staging)) admin::dropDatabase(server, staging);  // left by a cut-short run
    try {
        build(staging);
        if (admin::replaceDatabase(server, db, staging)) return RestoreOutcome::Done;
    } catch (...) {
        if (admin::databaseExists(server, staging)) admin::dropDatabase(server, staging);
        throw;
    }
    admin::dropDatabase(server, staging);
    return RestoreOutcome::ClientsConnected;
}

}  // namespace

bool backup_current_account_set(AccountSetCatalog& catalog, const QString& path, BackupMode mode) {
    const QString db = catalog.currentDatabase();
    if (db.isEmpty()) return false;
    Connection set;
    set.open(catalog.onDatabase(db));
    write_backup(set, db, path, mode);
    return true;
}

RestoreOutcome restore_current_account_set(AccountSetCatalog& catalog, const QString& path) {
    const QString db = catalog.currentDatabase();
    if (db.isEmpty()) return RestoreOutcome::NoCurrentSet;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DbError(QStringLiteral("不能读取备份文件 %1：%2").arg(path, file.errorString()));
    BackupReader backup(file);
    return replace_account_set(catalog, db, [&](const QString& staging) {
        admin::createDatabase(catalog.server(), staging);
        Connection c;
        c.open(catalog.onDatabase(staging));
        tl::server::apply_account_set_schema(c);
        load_backup(c, backup);
    });
}

RestoreOutcome replace_with_demo_data(AccountSetCatalog& catalog, const QString& db) {
    return replace_account_set(catalog, db, [&](const QString& staging) {
        tl::server::create_unlisted_account_set(catalog.server(), staging, tl::server::SampleRows::Yes);
    });
}

}  // namespace tl::bookwarden
