#pragma once
#include <QDateTime>
#include <optional>

// The date arithmetic behind dateadd/datediff/datepart on the embedded engine, with the
// T-SQL meaning: months clamp to the month's last day, differences count boundaries.
namespace tl::db::dateparts {

enum class Part { Year, Month, Day, Hour, Minute, Second };

// 'day'/'dd'/'d', 'month'/'mm'/'m', 'year'/'yy'/'yyyy', 'hour'/'hh',
// 'minute'/'mi'/'n', 'second'/'ss'/'s', any case.
std::optional<Part> parse(const QString& name);
QDateTime add(Part p, qint64 n, const QDateTime& d);
qint64 diff(Part p, const QDateTime& a, const QDateTime& b);
int get(Part p, const QDateTime& d);

}  // namespace tl::db::dateparts
