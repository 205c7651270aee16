#include "bookwarden/restore.h"

#include "bookwarden/backup_file.h"
#include "platform/db/database_replace.h"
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

// Rows go in many to a statement: one round trip to the server for each batch.
constexpr int kValuesPerStatement = 900;

QString insert_statement(const BackupTable& table, int rows) {
    QStringList columns;
    for (const QString& column : table.columns) columns << tl::server::checked_identifier(column);
    const QString row = u'(' + QStringList(columns.size(), QStringLiteral("?")).join(", ") + u')';
    return QStringLiteral("insert into %1 (%2) values %3")
        .arg(tl::server::checked_identifier(table.name), columns.join(", "), QStringList(rows, row).join(", "));
}

void insert_rows(Connection& c, const BackupTable& table, BackupReader& backup) {
    const int batch = std::max(1, kValuesPerStatement / std::max(1, int(table.columns.size())));
    auto full = c.prepare(insert_statement(table, batch));
    // A row of another width would put its values into the wrong columns.
    const auto add_row = [&](QVariantList& values) {
        const QVariantList row = backup.nextRow();
        if (row.size() != table.columns.size()) throw DbError(QStringLiteral("这不是有效的备份文件，或文件已损坏。"));
        values += row;
    };
    QVariantList values;
    quint64 left = table.rows;
    for (; left >= quint64(batch); left -= batch) {
        values.clear();
        for (int i = 0; i < batch; ++i) add_row(values);
        full.exec(values);
    }
    if (left == 0) return;
    values.clear();
    for (quint64 i = 0; i < left; ++i) add_row(values);
    c.exec(insert_statement(table, int(left)), values);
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

// Fills the fresh database `c` (this program's schema) with the backup's rows in one
// transaction, and checks that every table holds what the backup says it held.
void load_backup(Connection& c, BackupReader& backup) {
    if (schema_scripts(backup.header().scripts) != schema_scripts(recorded_scripts(c)))
        throw DbError(QStringLiteral("备份文件的数据结构与本程序的帐套不同，不能恢复。"));
    QStringList tables = table_names(c);
    tables.removeAll(kScriptRecordTable);
    QHash<QString, quint64> expected;
    tl::db::Transaction work(c);
    for (const QString& table : tables) c.exec("delete from " + tl::server::checked_identifier(table));
    BackupTable table;
    while (backup.nextTable(table)) {
        if (!tables.contains(table.name))
            throw DbError(QStringLiteral("备份文件中的表 %1 在帐套中不存在。").arg(table.name));
        expected[table.name] = table.rows;
        insert_rows(c, table, backup);
    }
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
