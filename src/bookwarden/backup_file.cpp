#include "bookwarden/backup_file.h"

#include "server/table_names.h"

#include <QDataStream>
#include <QFile>
#include <QSaveFile>

namespace tl::bookwarden {

using tl::db::Connection;
using tl::db::DbError;

namespace {

const QByteArray kMagic = QByteArrayLiteral("TLMBAK01");
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_4;

DbError not_a_backup() { return DbError(QStringLiteral("这不是有效的备份文件，或文件已损坏。")); }

void write_tables(Connection& set, const QString& database, QDataStream& out) {
    const QStringList scripts = recorded_scripts(set);
    QStringList tables = table_names(set);
    tables.removeAll(kScriptRecordTable);
    out.writeRawData(kMagic.constData(), int(kMagic.size()));
    out << database << scripts << quint32(tables.size());
    for (const QString& table : tables) {
        const auto rows = set.select("select * from " + tl::server::checked_identifier(table));
        out << table << rows.columns << quint64(rows.rows.size());
        for (const QVariantList& row : rows.rows) out << row;
    }
}

}  // namespace

QStringList recorded_scripts(Connection& c) {
    QStringList out;
    for (const QVariantList& r : c.select("select script from " + kScriptRecordTable).rows) out << r[0].toString();
    out.sort();
    return out;
}

QStringList table_names(Connection& c) {
    const QString sql =
        c.engine() == tl::db::Engine::Sqlite
            ? "select name from sqlite_master where type = 'table' and name not like 'sqlite%' order by name"
            : "select table_name from information_schema.tables where table_schema = current_schema() "
              "and table_type = 'BASE TABLE' order by table_name";
    QStringList out;
    for (const QVariantList& r : c.select(sql).rows) out << r[0].toString();
    return out;
}

void write_backup(Connection& set, const QString& database, const QString& path, BackupMode mode) {
    tl::db::Transaction snapshot(set, tl::db::Access::Read);
    if (mode == BackupMode::Append) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
            throw DbError(QStringLiteral("不能写入备份文件 %1：%2").arg(path, file.errorString()));
        QDataStream out(&file);
        out.setVersion(kStreamVersion);
        write_tables(set, database, out);
        if (!file.flush()) throw DbError(QStringLiteral("不能写入备份文件 %1：%2").arg(path, file.errorString()));
        return;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw DbError(QStringLiteral("不能写入备份文件 %1：%2").arg(path, file.errorString()));
    QDataStream out(&file);
    out.setVersion(kStreamVersion);
    write_tables(set, database, out);
    if (out.status() != QDataStream::Ok || !file.commit())
        throw DbError(QStringLiteral("不能写入备份文件 %1：%2").arg(path, file.errorString()));
}

BackupReader::BackupReader(QIODevice& in) : in_(&in) {
    in_.setVersion(kStreamVersion);
    QByteArray magic(kMagic.size(), '\0');
    if (in_.readRawData(magic.data(), int(magic.size())) != magic.size() || magic != kMagic) throw not_a_backup();
    in_ >> header_.database >> header_.scripts >> tablesLeft_;
    if (in_.status() != QDataStream::Ok) throw not_a_backup();
}

bool BackupReader::nextTable(BackupTable& table) {
    if (tablesLeft_ == 0) return false;
    --tablesLeft_;
    in_ >> table.name >> table.columns >> table.rows;
    if (in_.status() != QDataStream::Ok) throw not_a_backup();
    return true;
}

QVariantList BackupReader::nextRow() {
    QVariantList row;
    in_ >> row;
    if (in_.status() != QDataStream::Ok) throw not_a_backup();
    return row;
}

}  // namespace tl::bookwarden
