#include "bookwarden/backup_file.h"

#include "bookwarden/backup_rows_v1.h"
#include "platform/db/table_copy.h"
#include "server/table_names.h"

#include <QFile>
#include <QSaveFile>

namespace tl::bookwarden {

using tl::db::Connection;
using tl::db::DbError;

namespace {

const QByteArray kMagicV1 = QByteArrayLiteral("TLMBAK01");
const QByteArray kMagic = QByteArrayLiteral("TLMBAK02");
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_4;

DbError not_written(const QString& path, const QFileDevice& file) {
    return DbError(QStringLiteral("不能写入备份文件 %1：%2").arg(path, file.errorString()));
}

QStringList column_names(Connection& set, const QString& table) {
    return set.select("select * from " + table + " where 1 = 0").columns;
}

void write_tables(Connection& set, const QString& database, QDataStream& out) {
    const QStringList scripts = recorded_scripts(set);
    QStringList tables = tl::server::table_names(set);
    tables.removeAll(kScriptRecordTable);
    out.writeRawData(kMagic.constData(), int(kMagic.size()));
    out << database << scripts << quint32(tables.size());
    for (const QString& name : tables) {
        const QString table = tl::server::checked_identifier(name);
        QStringList columns = column_names(set, table);
        for (const QString& column : columns) tl::server::checked_identifier(column);
        out << table << columns;
        tl::db::copy_rows_out(set, table, columns, [&](const QByteArray& rows, quint64 count) {
            out << quint32(rows.size()) << count;
            out.writeRawData(rows.constData(), int(rows.size()));
        });
        out << quint32(0);
    }
}

}  // namespace

DbError damaged_backup() { return DbError(QStringLiteral("这不是有效的备份文件，或文件已损坏。")); }

QStringList recorded_scripts(Connection& c) {
    QStringList out;
    for (const QVariantList& r : c.select("select script from " + kScriptRecordTable).rows) out << r[0].toString();
    out.sort();
    return out;
}

void write_backup(Connection& set, const QString& database, const QString& path, BackupMode mode) {
    tl::db::Transaction snapshot(set, tl::db::Access::Read);
    if (mode == BackupMode::Append) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) throw not_written(path, file);
        QDataStream out(&file);
        out.setVersion(kStreamVersion);
        write_tables(set, database, out);
        if (out.status() != QDataStream::Ok || !file.flush()) throw not_written(path, file);
        return;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) throw not_written(path, file);
    QDataStream out(&file);
    out.setVersion(kStreamVersion);
    write_tables(set, database, out);
    if (out.status() != QDataStream::Ok || !file.commit()) throw not_written(path, file);
}

BackupReader::BackupReader(QIODevice& in) : in_(&in) {
    in_.setVersion(kStreamVersion);
    QByteArray magic(kMagic.size(), '\0');
    if (in_.readRawData(magic.data(), int(magic.size())) != magic.size()) throw damaged_backup();
    if (magic == kMagic) version_ = 2;
    else if (magic == kMagicV1) version_ = 1;
    else throw damaged_backup();
    in_ >> header_.database >> header_.scripts >> tablesLeft_;
    if (in_.status() != QDataStream::Ok) throw damaged_backup();
}

bool BackupReader::nextTable(BackupTable& table) {
    if (tablesLeft_ == 0) return false;
    --tablesLeft_;
    in_ >> table.name >> table.columns;
    if (version_ == 1) in_ >> rowsLeft_;
    if (in_.status() != QDataStream::Ok) throw damaged_backup();
    columnCount_ = table.columns.size();
    return true;
}

bool BackupReader::nextRows(QByteArray& rows, quint64& count) {
    if (version_ == 1) {
        if (!read_v1_rows(in_, columnCount_, rowsLeft_, rows, count)) return false;
        if (in_.status() != QDataStream::Ok) throw damaged_backup();
        return true;
    }
    quint32 size = 0;
    in_ >> size;
    if (in_.status() != QDataStream::Ok) throw damaged_backup();
    if (size == 0) return false;
    in_ >> count;
    rows.resize(size);
    if (in_.readRawData(rows.data(), int(size)) != int(size) || in_.status() != QDataStream::Ok) throw damaged_backup();
    return true;
}

}  // namespace tl::bookwarden
