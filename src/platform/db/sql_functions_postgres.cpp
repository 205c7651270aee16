#include "platform/db/sql_functions.h"

// PostgreSQL gets the same functions as SQL-language functions. Each one that takes a
// date is given over `timestamp` and, so that a date written as text works as it does on
// SQLite, once more for every mix of text and timestamp arguments.
namespace tl::db {

namespace {

struct DateFunction {
    QString name;
    QStringList params;  // "name type"; the `timestamp` ones also accept text
    QString returns;
    QString body;
    // PostgreSQL writes a function's body into the statement only when the body is no more
    // changeable than the function says; one it cannot runs as a call of its own for every
    // row, several times slower. A body over to_char, which reads the session's settings,
    // is stable.
    QString volatility = QStringLiteral("immutable");
};

const QString kTimestamp = QStringLiteral("timestamp");
const QString kStable = QStringLiteral("stable");

QString createFunction(const QString& name, const QStringList& params, const QString& returns,
                       const QString& volatility, const QString& body) {
    return QStringLiteral("create or replace function %1(%2) returns %3 language sql %4 as $fn$ %5 $fn$")
        .arg(name, params.join(QStringLiteral(", ")), returns, volatility, body);
}

// The overloads where the date parameters marked in `textMask` are text: each casts and
// calls the timestamp version.
QStringList textOverloads(const DateFunction& f) {
    QVector<int> dates;
    for (int i = 0; i < f.params.size(); ++i)
        if (f.params[i].endsWith(u' ' + kTimestamp)) dates << i;
    QStringList ddl;
    for (int mask = 1; mask < (1 << dates.size()); ++mask) {
        QStringList params = f.params, args;
        for (const QString& p : f.params) args << p.section(u' ', 0, 0);
        for (int k = 0; k < dates.size(); ++k) {
            if (!(mask & (1 << k))) continue;
            params[dates[k]] = args[dates[k]] + QStringLiteral(" text");
            args[dates[k]] += QStringLiteral("::timestamp");
        }
        ddl << createFunction(f.name, params, f.returns, QStringLiteral("stable"),
                              QStringLiteral("select %1(%2)").arg(f.name, args.join(QStringLiteral(", "))));
    }
    return ddl;
}

QString partCase() {
    return QStringLiteral(
        "case lower(trim(p)) when 'day' then 'day' when 'dd' then 'day' when 'd' then 'day' "
        "when 'month' then 'month' when 'mm' then 'month' when 'm' then 'month' "
        "when 'year' then 'year' when 'yy' then 'year' when 'yyyy' then 'year' "
        "when 'hour' then 'hour' when 'hh' then 'hour' "
        "when 'minute' then 'minute' when 'mi' then 'minute' when 'n' then 'minute' "
        "when 'second' then 'second' when 'ss' then 'second' when 's' then 'second' end");
}

QVector<DateFunction> dateFunctions() {
    const QString diffSeconds =
        QStringLiteral("(extract(epoch from date_trunc('%1', b) - date_trunc('%1', a)) / %2)::bigint");
    auto part = [](const char* unit) {
        return QStringLiteral("select extract(%1 from d)::integer").arg(QLatin1String(unit));
    };
    auto shaped = [](const char* expr) {
        return QStringLiteral("select to_char(%1, 'YYYY-MM-DD')").arg(QLatin1String(expr));
    };
    return {
        {"year", {"d timestamp"}, "integer", part("year")},
        {"month", {"d timestamp"}, "integer", part("month")},
        {"day", {"d timestamp"}, "integer", part("day")},
        {"datepart", {"part text", "d timestamp"}, "integer",
         "select case tl_date_part(part) when 'year' then extract(year from d) when 'month' then extract(month from d) "
         "when 'day' then extract(day from d) when 'hour' then extract(hour from d) "
         "when 'minute' then extract(minute from d) else floor(extract(second from d)) end::integer"},
        {"dateadd", {"part text", "n integer", "d timestamp"}, "timestamp",
         "select d + case tl_date_part(part) when 'year' then make_interval(years => n) "
         "when 'month' then make_interval(months => n) when 'day' then make_interval(days => n) "
         "when 'hour' then make_interval(hours => n) when 'minute' then make_interval(mins => n) "
         "else make_interval(secs => n) end"},
        {"datediff", {"part text", "a timestamp", "b timestamp"}, "bigint",
         "select case tl_date_part(part) "
         "when 'year' then extract(year from b)::bigint - extract(year from a)::bigint "
         "when 'month' then (extract(year from b)::bigint - extract(year from a)::bigint) * 12 "
         "+ extract(month from b)::bigint - extract(month from a)::bigint "
         "when 'day' then (b::date - a::date)::bigint "
         "when 'hour' then " + diffSeconds.arg("hour").arg(3600) +
         " when 'minute' then " + diffSeconds.arg("minute").arg(60) +
         " else " + diffSeconds.arg("second").arg(1) + " end"},
        {"date120", {"d timestamp"}, "text", shaped("d"), kStable},
        {"datetime120", {"d timestamp"}, "text", "select to_char(d, 'YYYY-MM-DD HH24:MI:SS')", kStable},
        {"month_first", {"d timestamp"}, "text", shaped("date_trunc('month', d)"), kStable},
        {"month_last", {"d timestamp"}, "text", shaped("date_trunc('month', d) + interval '1 month' - interval '1 day'"),
         kStable},
        {"real_date", {"d timestamp"}, "timestamp",
         QStringLiteral("select case when d::date = date '%1' then null else d end").arg(kEmptyDate)},
    };
}

}  // namespace

QStringList postgresFunctionDdl() {
    QStringList ddl{
        QStringLiteral("create or replace function tl_date_part(p text) returns text language plpgsql immutable as "
                       "$fn$ declare r text := %1; begin if r is null then raise exception 'Invalid date part ''%''.', p; "
                       "end if; return r; end $fn$")
            .arg(partCase()),
        createFunction("getdate", {}, "timestamp", "stable", "select localtimestamp(0)"),
        // trailing blanks do not count, as in the original server's LEN
        createFunction("len", {"s text"}, "integer", "immutable", "select length(rtrim(s, ' '))"),
    };
    for (const DateFunction& f : dateFunctions()) {
        ddl << createFunction(f.name, f.params, f.returns, f.volatility, f.body);
        ddl << textOverloads(f);
    }
    return ddl;
}

}  // namespace tl::db
