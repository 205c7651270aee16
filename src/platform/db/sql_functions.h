#pragma once
#include "platform/db/connection.h"

struct sqlite3;

namespace tl::db {

inline const QString kEmptyDate = QStringLiteral("2000-01-01");

// The functions both engines are given so that portable SQL can say what the original
// T-SQL said: getdate(), isnull(a,b) (read as coalesce), len(s), year(d), month(d), day(d),
// dateadd(part, n, d), datediff(part, a, b), date120(d) ("yyyy-MM-dd"),
// datetime120(d) ("yyyy-MM-dd hh:mm:ss"), month_first(d), month_last(d) (as date120 texts);
// and real_date(d): d, or null when d falls on kEmptyDate, the day a client stores for a
// date left empty, so that whatever shows or tests a date reads it as no date.
// Parts are 'day', 'month', 'year', 'hour', 'minute', 'second'.
// SQLite: registered on the connection's handle at open. PostgreSQL: the statements
// below run once in every database the schema creates.
void registerSqliteFunctions(Connection& c);
// The same on a handle of the engine's own library (the benchmarks' floor).
void registerSqliteFunctions(sqlite3* db);
QStringList postgresFunctionDdl();

}  // namespace tl::db
