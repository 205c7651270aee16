#pragma once
#include "bookwarden/checksummed_device.h"
#include "platform/db/connection.h"

#include <QDataStream>
#include <QIODevice>

namespace tl::bookwarden {

// A backup of one account set, the same on both engines: the schema scripts the set
// had, then every table with its columns and its rows in the text form of
// platform/db/table_copy.h, in chunks of whole rows. A file holds one backup or several
// written one after another; a restore reads the first.
//
// Every record (the header, a table's name and columns, a chunk, a table's end) is
// followed by the CRC-32 of the backup's bytes up to there, and the reader compares it
// before it hands the record on: a file damaged anywhere is refused before any of it
// reaches a set. Files of the two earlier versions carry no such check, and their
// version says so; they are read as they are (the first held each row as a list of
// values). The current version's mark differs from theirs in several bits, so that no
// single damaged bit makes a checked file pass for an unchecked one.
struct BackupHeader {
    QString database;
    QStringList scripts;  // the set's schema record, which a restore must match
};

struct BackupTable {
    QString name;
    QStringList columns;
};

enum class BackupMode { Replace, Append };

// Writes the open account set to `path`, from one snapshot, readable and writable by its
// owner only (the operators' password hashes are inside). Replace puts the new file in
// place in one step; Append adds a backup after those in the file.
void write_backup(tl::db::Connection& set, const QString& database, const QString& path, BackupMode mode);

// Reads the first backup of a file: the header, then each table, then its rows chunk by
// chunk. DbError with a Chinese text when the file is no backup, is cut short or is
// damaged.
class BackupReader {
public:
    explicit BackupReader(QIODevice& in);
    const BackupHeader& header() const { return header_; }
    // The next table, or false after the last one.
    bool nextTable(BackupTable& table);
    // The next rows of the current table (whole rows, `count` of them), or false after
    // its last.
    bool nextRows(QByteArray& rows, quint64& count);

private:
    // Compares the record just read with its check; DbError when they differ.
    void checkRecord();

    ChecksummedDevice checked_;
    QDataStream in_;
    int version_ = 0;
    BackupHeader header_;
    quint32 tablesLeft_ = 0;
    quint64 rowsLeft_ = 0;       // of the current table, in a file of the first version
    qsizetype columnCount_ = 0;  // of the current table
};

// The header of the first backup in `path`; DbError as the reader's.
BackupHeader read_backup_header(const QString& path);

// The refusal of a file that is no backup, is cut short or is damaged.
tl::db::DbError damaged_backup();

// The script record's table, which a backup keeps as the header's scripts.
inline const QString kScriptRecordTable = QStringLiteral("sys_schema_script");
// The scripts recorded in the open set, sorted.
QStringList recorded_scripts(tl::db::Connection& c);

}  // namespace tl::bookwarden
