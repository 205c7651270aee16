/*
 * Turns rows stored as lists of values into tab-separated text lines, so that
 * BackupReader::nextRows hands out the same form for every file version.
 */
#include "bookwarden/backup_rows_v1.h"

#include "bookwarden/backup_file.h"
#include "platform/db/table_copy.h"

#include <QDateTime>

namespace tl::bookwarden {

namespace {

constexpr quint64 kRowsPerChunk = 4096;

QByteArray value_text(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::QDateTime: return v.toDateTime().toString("yyyy-MM-dd hh:mm:ss").toUtf8();
    case QMetaType::QDate: return v.toDate().toString("yyyy-MM-dd").toUtf8();
    // The shortest digits that read back as the same double, so 0.1 stays 0.1.
    case QMetaType::Double: return QByteArray::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::QByteArray: return v.toByteArray();
    default: return v.toString().toUtf8();
    }
}

void append_value(QByteArray& out, const QVariant& v) {
    if (v.isNull()) {
        // Written directly, not through append_copy_text, because this is the null marker and not
        // a text value.
        out.append("\\N");
        return;
    }
    const QByteArray text = value_text(v);
    tl::db::append_copy_text(out, text.constData(), text.size());
}

}  // namespace

bool read_v1_rows(QDataStream& in, qsizetype columns, quint64& rowsLeft, QByteArray& rows, quint64& count) {
    if (rowsLeft == 0) return false;
    rows.resize(0);
    // With 10000 rows left, successive calls deliver 4096, 4096 and 1808 rows; the next returns
    // false.
    count = std::min(rowsLeft, kRowsPerChunk);
    rowsLeft -= count;
    QVariantList row;
    for (quint64 i = 0; i < count; ++i) {
        in >> row;
        if (row.size() != columns) throw damaged_backup();
        for (qsizetype c = 0; c < row.size(); ++c) {
            if (c > 0) rows.append('\t');
            append_value(rows, row[c]);
        }
        rows.append('\n');
    }
    return true;
}

}  // namespace tl::bookwarden
