/*
 * Reads fixed-width dates by position: length and separators first, then the digits, then whether
 * that day and time exist. Text of another form gives nullopt, while "2024-02-30" has the form and
 * gives an invalid date-time.
 */
#include "platform/db/stored_date.h"

#include <QDate>
#include <QTime>

namespace tl::db {

namespace {

// The number written by the `count` digits of `t` from `from`, or -1 when one is not a digit.
int digitsAt(QStringView t, qsizetype from, qsizetype count) {
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = t[i].unicode();
        if (c < u'0' || c > u'9') return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

}  // namespace

bool isStoredDateTime(const QString& text) {
    // Refuses the date-only form, which readStoredDate() accepts. UTC is used below because it has
    // no clock changes: a time skipped by the local zone in spring still counts as real.
    if (text.size() != 19) return false;
    const auto read = readStoredDate(text, Qt::UTC);
    return read && read->isValid();
}

std::optional<QDateTime> readStoredDate(QStringView t, Qt::TimeSpec zone) {
    if (t.size() != 10 && t.size() != 19) return std::nullopt;
    if (t[4] != u'-' || t[7] != u'-') return std::nullopt;
    const bool timed = t.size() == 19;
    if (timed && (t[10] != u' ' || t[13] != u':' || t[16] != u':')) return std::nullopt;
    const int parts[] = {digitsAt(t, 0, 4),
                         digitsAt(t, 5, 2),
                         digitsAt(t, 8, 2),
                         timed ? digitsAt(t, 11, 2) : 0,
                         timed ? digitsAt(t, 14, 2) : 0,
                         timed ? digitsAt(t, 17, 2) : 0};
    for (int part : parts)
        if (part < 0) return std::nullopt;
    const QDate date(parts[0], parts[1], parts[2]);
    const QTime time(parts[3], parts[4], parts[5]);
    if (!date.isValid() || !time.isValid()) return QDateTime();
    return QDateTime(date, time, zone);
}

}  // namespace tl::db
