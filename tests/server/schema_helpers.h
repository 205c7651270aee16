#pragma once
// What a test compares between two databases: their tables with their columns, how
// many rows each table holds, and their other objects.
#include "platform/db/connection.h"

#include <QMap>

namespace tl::test {

// "table.column" of every column of every table, sorted.
QStringList table_columns(tl::db::Connection& c);
// Rows per table.
QMap<QString, int> row_counts(tl::db::Connection& c);
// "<kind> <name>" of every view, index, trigger and (PostgreSQL) function, sorted.
QStringList database_objects(tl::db::Connection& c);

}  // namespace tl::test
