/*
 * Saves account sets to backup files and reads them back record by record. write_backup opens a
 * read transaction and the target file, then write_tables sends the header, the tables and their
 * row chunks through a ChecksummedDevice. BackupReader passes the same bytes through the same kind
 * of device, so both sides reach the same CRC at each record's end. Its constructor takes in the
 * mark and the header; after that a caller alternates one nextTable with nextRows until that
 * returns false.
 */
#include "bookwarden/backup_file.h"

#include "bookwarden/backup_rows_v1.h"
#include "platform/db/table_copy.h"
#include "platform/os/owner_only.h"
#include "server/table_names.h"

#include <QFile>
#include <QSaveFile>

namespace tl::bookwarden {

using tl::db::Connection;
using tl::db::DbError;

namespace {

// The reader takes kMagic.size() bytes once and compares them with all three marks, so every mark
// must keep the same length, 8 bytes.
const QByteArray kMagicV1 = QByteArrayLiteral("TLMBAK01");
const QByteArray kMagicV2 = QByteArrayLiteral("TLMBAK02");
const QByteArray kMagic = QByteArrayLiteral("TLMBAKC3");
// Writer and reader both set this version, so the encoding of strings and lists does not change
// with the Qt library the program runs on.
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_4;

DbError not_written(const QString& path, const QFileDevice& file) {
    return DbError(QStringLiteral("不能写入备份文件 %1：%2").arg(path, file.errorString()));
}

// The condition is never true, so the query brings back the column names without a single row.
QStringList column_names(Connection& set, const QString& table) {
    return set.select("select * from " + table + " where 1 = 0").columns;
}

// Writes one backup to `file`; false when the file refused a write.
bool write_tables(Connection& set, const QString& database, QIODevice& file) {
    ChecksummedDevice checked(file, QIODevice::WriteOnly);
    QDataStream out(&checked);
    out.setVersion(kStreamVersion);
    const auto end_record = [&] {
        // The sum is taken before its own four bytes go out. Those bytes then pass through the
        // device too, so each later check also covers the checks before it; checkRecord relies on
        // the same order.
        const quint32 check = checked.checksum();
        out << check;
    };
    const QStringList scripts = recorded_scripts(set);
    QStringList tables = tl::server::table_names(set);
    // The scripts already travel in the header. The table must leave the list before its size is
    // written, because the reader counts tables by that number.
    tables.removeAll(kScriptRecordTable);
    out.writeRawData(kMagic.constData(), int(kMagic.size()));
    out << database << scripts << quint32(tables.size());
    end_record();
    for (const QString& name : tables) {
        const QString table = tl::server::checked_identifier(name);
        QStringList columns = column_names(set, table);
        for (const QString& column : columns) tl::server::checked_identifier(column);
        out << table << columns;
        end_record();
        // A chunk is its byte size, its row count, the raw bytes and the check: 10 bytes holding 2
        // rows take 4 + 8 + 10 + 4 = 26 bytes.
        tl::db::copy_rows_out(set, table, columns, [&](const QByteArray& rows, quint64 count) {
            out << quint32(rows.size()) << count;
            out.writeRawData(rows.constData(), int(rows.size()));
            end_record();
        });
        // A size of zero stands where the next chunk's size would be and tells nextRows that the
        // table has ended.
        out << quint32(0);
        end_record();
    }
    // QDataStream keeps its first error, so this one test answers for every write above.
    return out.status() == QDataStream::Ok;
}

}  // namespace

DbError damaged_backup() { return DbError(QStringLiteral("这不是有效的备份文件，或文件已损坏。")); }

QStringList recorded_scripts(Connection& c) {
    QStringList out;
    for (const QVariantList& r : c.select("select script from " + kScriptRecordTable).rows) out << r[0].toString();
    // Sorting makes two lists comparable whatever order the engine returned the rows in.
    out.sort();
    return out;
}

void write_backup(Connection& set, const QString& database, const QString& path, BackupMode mode) {
    // Declared before either file so that it stays open until the function returns and covers the
    // script list, the table names and all rows.
    tl::db::Transaction snapshot(set, tl::db::Access::Read);
    if (mode == BackupMode::Append) {
        QFile file(path);
        // An existing file becomes private too before a backup goes into it.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append, tl::os::kOwnerOnly) ||
            !file.setPermissions(tl::os::kOwnerOnly))
            throw not_written(path, file);
        // Bytes may still sit in QFile's buffer after write_tables succeeds; flush brings a late
        // failure, such as a full disk, to light here.
        if (!write_tables(set, database, file) || !file.flush()) throw not_written(path, file);
        return;
    }
    // QSaveFile collects the bytes in a temporary file and renames it at commit. If anything fails
    // earlier, the old backup stays as it was.
    QSaveFile file(path);
    // The new file takes the place of the old one with the permissions given here.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(tl::os::kOwnerOnly)) throw not_written(path, file);
    if (!write_tables(set, database, file) || !file.commit()) throw not_written(path, file);
}

namespace {

// A damaged length may ask for more memory than there is before the check can refuse it.
template <class Read>
auto read_or_refuse(Read read) {
    try {
        return read();
    } catch (const std::bad_alloc&) {
        throw damaged_backup();
    }
}

}  // namespace

// in_ works on checked_, so checked_ must stay declared before it in the class. The device `in` is
// only referred to and has to outlive the reader.
BackupReader::BackupReader(QIODevice& in) : checked_(in, QIODevice::ReadOnly), in_(&checked_) {
    in_.setVersion(kStreamVersion);
    QByteArray magic(kMagic.size(), '\0');
    if (in_.readRawData(magic.data(), int(magic.size())) != magic.size()) throw damaged_backup();
    if (magic == kMagic) version_ = 3;
    else if (magic == kMagicV2) version_ = 2;
    else if (magic == kMagicV1) version_ = 1;
    else throw damaged_backup();
    read_or_refuse([&] { in_ >> header_.database >> header_.scripts >> tablesLeft_; });
    if (in_.status() != QDataStream::Ok) throw damaged_backup();
    checkRecord();
}

void BackupReader::checkRecord() {
    if (version_ < 3) return;
    // Reading the check moves the running sum on, so the expected value must be saved first.
    const quint32 expected = checked_.checksum();
    quint32 check = 0;
    in_ >> check;
    if (in_.status() != QDataStream::Ok || check != expected) throw damaged_backup();
}

// Reading only goes forward: the rows of the previous table must have been read to their end, or
// this would take row data for a name. After the last counted table it returns false without
// touching the file, so a backup appended behind stays unread.
bool BackupReader::nextTable(BackupTable& table) {
    if (tablesLeft_ == 0) return false;
    --tablesLeft_;
    read_or_refuse([&] { in_ >> table.name >> table.columns; });
    // Only the first version stores a row count here; later ones end a table with a zero size
    // instead.
    if (version_ == 1) in_ >> rowsLeft_;
    if (in_.status() != QDataStream::Ok) throw damaged_backup();
    checkRecord();
    columnCount_ = table.columns.size();
    return true;
}

bool BackupReader::nextRows(QByteArray& rows, quint64& count) {
    if (version_ == 1) {
        if (!read_or_refuse([&] { return read_v1_rows(in_, columnCount_, rowsLeft_, rows, count); })) return false;
        if (in_.status() != QDataStream::Ok) throw damaged_backup();
        return true;
    }
    quint32 size = 0;
    in_ >> size;
    if (in_.status() != QDataStream::Ok) throw damaged_backup();
    if (size == 0) {
        checkRecord();
        return false;
    }
    in_ >> count;
    // The size is held against the bytes left before memory is set aside: a size of 5000 with 300
    // bytes left is refused here. A sequential source reports the largest value and so passes this
    // test.
    if (in_.status() != QDataStream::Ok || size > checked_.bytesLeft()) throw damaged_backup();
    rows.resize(size);
    if (in_.readRawData(rows.data(), int(size)) != int(size) || in_.status() != QDataStream::Ok) throw damaged_backup();
    checkRecord();
    return true;
}

BackupHeader read_backup_header(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DbError(QStringLiteral("不能读取备份文件 %1：%2").arg(path, file.errorString()));
    // The constructor alone reads and checks the header. The result is copied out before the
    // temporary reader it belongs to is gone.
    return BackupReader(file).header();
}

}  // namespace tl::bookwarden
