/*
 * Keeps, for each date or time column, the values already made from its texts, so that a repeated
 * text skips `make`. reset must run before a run's cells are read, and value expects a column that
 * holdsTimes accepts, as it checks no bounds itself.
 */
#include "platform/db/postgres_time_cells.h"

#include <QSqlField>
#include <QSqlRecord>

namespace tl::db::detail {

namespace {

bool holdsTime(int typeId) {
    enum Oid { Date = 1082, Time = 1083, Timestamp = 1114, TimestampTz = 1184, TimeTz = 1266 };
    switch (typeId) {
    case Date: case Time: case Timestamp: case TimestampTz: case TimeTz: return true;
    default: return false;
    }
}

// Texts kept per column at most: a column of times that seldom repeat keeps no more than this.
constexpr qsizetype kMostKept = 4096;

}  // namespace

void TimeCells::reset(const QSqlRecord& columns) {
    timeColumns_.resize(columns.count());
    for (int i = 0; i < columns.count(); ++i) timeColumns_[i] = holdsTime(columns.field(i).typeID());
    seen_.fill({}, columns.count());
}

QVariant TimeCells::value(int column, const char* text, const std::function<QVariant()>& make) {
    QHash<QByteArray, QVariant>& seen = seen_[column];
    // Borrows the cell's bytes without a copy, for the lookup only.
    const QByteArray key = QByteArray::fromRawData(text, qstrlen(text));
    if (const auto found = seen.constFind(key); found != seen.cend()) return *found;
    if (seen.size() >= kMostKept) seen.clear();
    const QVariant made = make();
    // The stored key is a deep copy, because the result's memory may be gone before the cache is.
    seen.insert(QByteArray(text), made);
    return made;
}

}  // namespace tl::db::detail
