#pragma once
// How a writer finds a row still holding the values read from it: per column, how its
// condition compares, and the values the condition binds.
#include <QDateTime>
#include <QVariant>

namespace tl::db::held {

// The condition's text depends only on this. Null matches null on both engines. A number
// read as a double (numeric columns arrive so) is compared as a double, so that digits the
// conversion could not keep do not count. A time matches within the second it names, the
// precision at which times are read and written.
enum Kind : char { Null = 'n', Double = 'd', Time = 't', Value = 'v' };

inline Kind kindOf(const QVariant& read) {
    if (read.isNull()) return Null;
    switch (read.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: return Double;
    case QMetaType::QDateTime: return Time;
    default: return Value;
    }
}

// The values the condition on `read` binds: none for null, a time's second as its two ends.
inline void addValues(const QVariant& read, QVariantList& params) {
    switch (kindOf(read)) {
    case Null: return;
    case Time: params << read << read.toDateTime().addSecs(1); return;
    default: params << read;
    }
}

}  // namespace tl::db::held
