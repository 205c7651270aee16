/*
 * Works out dates by a named part, from year down to second. A name is first parsed into a part,
 * which then selects the calculation. Years, months and days go through the calendar, while the
 * shorter parts count seconds on the wall-clock reading taken as if it were UTC.
 */
#include "platform/db/date_parts.h"

#include <QHash>

namespace tl::db::dateparts {

namespace {

// Arithmetic on the wall-clock reading, so that a change to summer time moves nothing.
QDateTime wall(const QDateTime& d) { return QDateTime(d.date(), d.time(), Qt::UTC); }
// Puts a wall-clock reading worked on as UTC back into local time.
QDateTime local(const QDateTime& d) { return QDateTime(d.date(), d.time()); }

// Whole units between a and b after cutting both down to the unit.
qint64 secondsBetween(const QDateTime& a, const QDateTime& b, qint64 unit) {
    const qint64 x = wall(a).toSecsSinceEpoch(), y = wall(b).toSecsSinceEpoch();
    // Plain division cuts toward zero, which would put the seconds -1 and 1 around 1970 in the
    // same minute; rounding down gives -1 and 0.
    auto floorDiv = [unit](qint64 v) { return v >= 0 ? v / unit : -((-v + unit - 1) / unit); };
    return floorDiv(y) - floorDiv(x);
}

}  // namespace

std::optional<Part> parse(const QString& name) {
    static const QHash<QString, Part> parts{
        {"year", Part::Year},     {"yy", Part::Year},     {"yyyy", Part::Year},  {"month", Part::Month},
        {"mm", Part::Month},      {"m", Part::Month},     {"day", Part::Day},    {"dd", Part::Day},
        {"d", Part::Day},         {"hour", Part::Hour},   {"hh", Part::Hour},    {"minute", Part::Minute},
        {"mi", Part::Minute},     {"n", Part::Minute},    {"second", Part::Second}, {"ss", Part::Second},
        {"s", Part::Second}};
    const auto it = parts.find(name.trimmed().toLower());
    // An unknown name gives nothing, so the caller must test the result.
    if (it == parts.end()) return std::nullopt;
    return *it;
}

QDateTime add(Part p, qint64 n, const QDateTime& d) {
    switch (p) {
    case Part::Year: return d.addYears(int(n));
    case Part::Month: return d.addMonths(int(n));
    case Part::Day: return d.addDays(n);
    case Part::Hour: return local(wall(d).addSecs(n * 3600));
    case Part::Minute: return local(wall(d).addSecs(n * 60));
    case Part::Second: return local(wall(d).addSecs(n));
    }
    return d;
}

// Negative when b is before a. November 2023 to January 2024 is 1 * 12 + 1 - 11 = 2 months,
// whatever the days; 10:59:59 to 11:00:00 is one hour.
qint64 diff(Part p, const QDateTime& a, const QDateTime& b) {
    switch (p) {
    case Part::Year: return b.date().year() - a.date().year();
    case Part::Month: return (b.date().year() - a.date().year()) * 12 + b.date().month() - a.date().month();
    case Part::Day: return a.date().daysTo(b.date());
    case Part::Hour: return secondsBetween(a, b, 3600);
    case Part::Minute: return secondsBetween(a, b, 60);
    case Part::Second: return secondsBetween(a, b, 1);
    }
    return 0;
}

int get(Part p, const QDateTime& d) {
    switch (p) {
    case Part::Year: return d.date().year();
    case Part::Month: return d.date().month();
    case Part::Day: return d.date().day();
    case Part::Hour: return d.time().hour();
    case Part::Minute: return d.time().minute();
    case Part::Second: return d.time().second();
    }
    return 0;
}

}  // namespace tl::db::dateparts
