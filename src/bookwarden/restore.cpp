#include "bookwarden/restore.h"

#include "bookwarden/backup_file.h"
#include "platform/db/database_names.h"
#include "platform/db/database_replace.h"
#include "platform/db/step_probe.h"
#include "platform/db/table_copy.h"
#include "server/account_sets.h"
#include "server/table_names.h"

#include <QFile>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <fcntl.h>
#include <unistd.h>
#include <functional>
#include <future>
#include <memory>

namespace tl::bookwarden {

using tl::db::Connection;
using tl::db::DbError;
namespace admin = tl::db::server_admin;

namespace {

// "tl.bookwarden.restore": what an engine said when it refused a backup's rows.
Q_LOGGING_CATEGORY(restoreLog, "tl.bookwarden.restore")

// The scripts that shape a set's tables; the demonstration rows' scripts add rows only.
QStringList schema_scripts(QStringList scripts) {
    scripts.removeIf([](const QString& s) { return s.startsWith(QStringLiteral("demo/")); });
    scripts.sort();
    return scripts;
}

// The engine's text for the log, without the values it quotes: a backup holds the
// operators' password hashes. Quoted texts become "…" and the lines that show a row go.
QString without_values(const QString& text) {
    static const QRegularExpression quoted(QStringLiteral("\"[^\"]*\""));
    QStringList lines = text.split(u'\n');
    lines.removeIf([](const QString& line) { return line.trimmed().startsWith(QStringLiteral("DETAIL")); });
    return lines.join(u'\n').replace(quoted, QStringLiteral("\"…\""));
}

// Runs a step of the engine's load of `table`: a refusal reaches the operator in Chinese,
// naming the table and, where the engine's refusal says it (a text longer than its column
// takes, an empty required column), the column and why; the log gets the engine's words.
template <class Step>
void engine_loads(const QString& table, Step step) {
    try {
        step();
    } catch (const DbError& e) {
        const QString words = e.engineText().isEmpty() ? e.text() : e.engineText();
        qCWarning(restoreLog).noquote()
            << QStringLiteral("loading %1 refused (%2): %3").arg(table, e.engineCode(), without_values(words));
        const QString why = e.engineText().isEmpty()
                                ? QStringLiteral("数据库不接受备份中的数据，帐套没有改变。详细原因已写入日志。")
                                : e.text() + QStringLiteral("帐套没有改变。");
        throw DbError(QStringLiteral("恢复表 %1 的数据时出错：%2").arg(table, why));
    }
}

// Loads the current table's rows; returns how many the backup says there were. A damaged
// chunk is refused by the reader before the engine sees it.
quint64 load_rows(Connection& c, const BackupTable& table, BackupReader& backup) {
    QStringList columns;
    for (const QString& column : table.columns) columns << tl::server::checked_identifier(column);
    std::unique_ptr<tl::db::RowLoader> loader;
    engine_loads(table.name, [&] {
        loader = std::make_unique<tl::db::RowLoader>(c, tl::server::checked_identifier(table.name), columns);
    });
    QByteArray rows;
    quint64 count = 0, total = 0;
    while (backup.nextRows(rows, count)) {
        engine_loads(table.name, [&] { loader->add(rows.constData(), rows.size()); });
        total += count;
    }
    engine_loads(table.name, [&] { loader->finish(); });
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

// SQLite builds a fresh database fastest straight into its file, from its first table on:
// no journal (no write-ahead log to copy from afterwards, no rollback journal to write),
// no waits for the disk, the file held by this connection alone. All of this is safe only
// because the staging file is its own until it is checked and is dropped whole when
// anything fails, a crash included; the set's own file is never written so. The page
// cache keeps its usual size: with nothing to journal, pages leave it for the file as the
// load goes, and the sorts that build the indexes over a million rows take two to three
// times as long with a cache that holds the whole load. Pages are read through a map of
// the file, not copied in call by call: each index build reads the whole table again.
// Temporary storage in files, not in memory as in our sessions: the index builds then sort
// in runs the size of that cache and merge them, where in memory every one of a million
// keys would be allocated on its own and sorted in one list across the whole heap.
void prefer_bulk_load(Connection& c) {
    if (c.engine() != tl::db::Engine::Sqlite) return;
    for (const char* pragma : {"pragma journal_mode = off", "pragma synchronous = off", "pragma locking_mode = exclusive",
                               "pragma mmap_size = 2147418112", "pragma temp_store = file"})
        c.exec(QLatin1String(pragma));
}

// The loaded file takes the set's place as every set's file is: in write-ahead mode.
void end_bulk_load(Connection& c) {
    if (c.engine() != tl::db::Engine::Sqlite) return;
    c.exec(QStringLiteral("pragma journal_mode = wal"));
}

// The staging file, written without waiting for the disk, reaches it before it is renamed
// into the set's place: a crash after the rename finds the whole file.
void flush_to_disk(const tl::db::ConnectionSettings& server, const QString& db) {
    if (server.engine != tl::db::Engine::Sqlite) return;
    QFile file(tl::db::sqliteDatabasePath(server.sqliteFolder, db));
    if (!file.open(QIODevice::ReadOnly) || ::fsync(file.handle()) != 0)
        throw DbError(QStringLiteral("不能把恢复的数据写入磁盘（%1），帐套没有改变。").arg(file.fileName()));
}

// The loaded rows start on their way to the disk while the indexes are built, so that the
// flush before the replace waits for less. Only a hint: the flush still writes what is left.
// Handing tens of megabytes to the disk takes a while itself, so it is done on a thread of
// its own; the returned future ends with it.
std::future<void> start_writing_out(Connection& c) {
#ifdef __linux__
    if (c.engine() != tl::db::Engine::Sqlite) return {};
    return std::async(std::launch::async,
                      [path = tl::db::sqliteDatabasePath(c.settings().sqliteFolder, c.settings().database)] {
                          QFile file(path);
                          if (file.open(QIODevice::ReadOnly))
                              ::sync_file_range(file.handle(), 0, 0, SYNC_FILE_RANGE_WRITE);
                      });
#else
    return {};
#endif
}

// Both engines build an index over loaded rows far faster than row by row: the staging
// database's indexes (not those of its keys) go for the load, in its transaction, and
// come back after it. On SQLite the ledger's triggers go too: they would add up each ledger
// row into its month and year, and sum a sales line's cost again for each of its issues,
// where the lines bring their costs and the sums are one statement after the load. Returns
// the statements that make them again.
QStringList set_aside_for_load(Connection& c) {
    QStringList creates;
    if (c.engine() == tl::db::Engine::Sqlite) {
        const auto objects = c.select(
            "select type, name, sql from sqlite_master where sql is not null and (type = 'index' or (type = "
            "'trigger' and tbl_name in (" + QStringList(tl::server::ledger_tables().size(), "?").join(", ") + ")))",
            QVariantList(tl::server::ledger_tables().cbegin(), tl::server::ledger_tables().cend()));
        for (const QVariantList& r : objects.rows) {
            c.exec("drop " + tl::server::checked_identifier(r[0].toString()) + ' ' +
                   tl::server::checked_identifier(r[1].toString()));
            creates << r[2].toString();
        }
        return creates;
    }
    const auto indexes = c.select(
        "select indexname, indexdef from pg_indexes where schemaname = current_schema() "
        "and indexname not in (select conname from pg_constraint)");
    for (const QVariantList& r : indexes.rows) {
        c.exec("drop index " + tl::server::checked_identifier(r[0].toString()));
        creates << r[1].toString();
    }
    return creates;
}

// What the staging database set aside comes back; on SQLite the sums the ledger's triggers
// keep are made from the loaded ledger.
void restore_set_aside(Connection& c, const QStringList& creates) {
    for (const QString& create : creates) c.exec(create);
    if (c.engine() == tl::db::Engine::Sqlite) tl::server::refill_tables_kept_by_triggers(c);
}

// Fills the fresh database `c` (this program's schema) with the backup's rows in one
// transaction, and checks that every table holds what the backup says it held.
void load_backup(Connection& c, BackupReader& backup) {
    QStringList tables = tl::server::table_names(c);
    tables.removeAll(kScriptRecordTable);
    QHash<QString, quint64> expected;
    tl::db::Transaction work(c);
    for (const QString& table : tables + tl::server::tables_kept_by_triggers())
        c.exec("delete from " + tl::server::checked_identifier(table));
    const QStringList setAside = set_aside_for_load(c);
    BackupTable table;
    while (backup.nextTable(table)) {
        if (!tables.contains(table.name))
            throw DbError(QStringLiteral("备份文件中的表 %1 在帐套中不存在。").arg(table.name));
        expected[table.name] = load_rows(c, table, backup);
    }
    const std::future<void> writing = start_writing_out(c);
    restore_set_aside(c, setAside);
    for (const QString& name : tables) {
        const quint64 count = c.scalar("select count(*) from " + tl::server::checked_identifier(name)).toULongLong();
        if (count != expected.value(name, 0))
            throw DbError(QStringLiteral("恢复后表 %1 的行数与备份不符，没有恢复。").arg(name));
    }
    continue_identities(c);
    work.commit();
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
        tl::db::reach_step("replacement built");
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

void check_backup_fits(const BackupHeader& header) {
    if (schema_scripts(header.scripts) != tl::server::account_set_scripts())
        throw DbError(QStringLiteral("备份文件的数据结构与本程序的帐套不同，不能恢复。"));
}

bool backup_of(const BackupHeader& header, const QString& db) {
    return header.database.compare(db, Qt::CaseInsensitive) == 0;
}

RestoreOutcome restore_account_set(AccountSetCatalog& catalog, const QString& db, const QString& path,
                                   const QString& acceptedOwner) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DbError(QStringLiteral("不能读取备份文件 %1：%2").arg(path, file.errorString()));
    BackupReader backup(file);
    check_backup_fits(backup.header());
    if (!backup_of(backup.header(), db) && (acceptedOwner.isEmpty() || !backup_of(backup.header(), acceptedOwner)))
        throw DbError(QStringLiteral("这是数据库“%1”的备份，不是帐套数据库“%2”的备份，没有恢复。")
                          .arg(backup.header().database, db));
    return replace_account_set(catalog, db, [&](const QString& staging) {
        admin::createDatabase(catalog.server(), staging);
        {
            Connection c;
            c.open(catalog.onDatabase(staging));
            prefer_bulk_load(c);
            tl::server::apply_account_set_schema(c);
            load_backup(c, backup);
            end_bulk_load(c);
        }
        flush_to_disk(catalog.server(), staging);
    });
}

RestoreOutcome restore_current_account_set(AccountSetCatalog& catalog, const QString& path) {
    const QString db = catalog.currentDatabase();
    if (db.isEmpty()) return RestoreOutcome::NoCurrentSet;
    return restore_account_set(catalog, db, path);
}

RestoreOutcome replace_with_demo_data(AccountSetCatalog& catalog, const QString& db) {
    return replace_account_set(catalog, db, [&](const QString& staging) {
        tl::server::create_unlisted_account_set(catalog.server(), staging, tl::server::SampleRows::Yes);
    });
}

}  // namespace tl::bookwarden
