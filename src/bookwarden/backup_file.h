#pragma once
#include "platform/db/connection.h"

#include <QIODevice>

namespace tl::bookwarden {

// A backup of one account set, the same on both engines: the schema scripts the set
// had, then every table with its columns, its row count and its rows. A file holds one
// backup or several written one after another; a restore reads the first.
struct BackupHeader {
    QString database;
    QStringList scripts;  // the set's schema record, which a restore must match
};

struct BackupTable {
    QString name;
    QStringList columns;
    quint64 rows = 0;
};

enum class BackupMode { Replace, Append };

// Writes the open account set to `path`, from one snapshot. Replace puts the new file
// in place in one step; Append adds a backup after those in the file.
void write_backup(tl::db::Connection& set, const QString& database, const QString& path, BackupMode mode);

// Reads the first backup of a file: the header, then each table, handing every row to
// `row`. DbError with a Chinese text when the file is no backup or is cut short.
class BackupReader {
public:
    explicit BackupReader(QIODevice& in);
    const BackupHeader& header() const { return header_; }
    // The next table, or false after the last one.
    bool nextTable(BackupTable& table);
    // The next row of the current table.
    QVariantList nextRow();

private:
    QDataStream in_;
    BackupHeader header_;
    quint32 tablesLeft_ = 0;
};

// The script record's table, which a backup keeps as the header's scripts.
inline const QString kScriptRecordTable = QStringLiteral("sys_schema_script");
// The scripts recorded in the open set, sorted.
QStringList recorded_scripts(tl::db::Connection& c);
// The tables of the open database, in name order.
QStringList table_names(tl::db::Connection& c);

}  // namespace tl::bookwarden
