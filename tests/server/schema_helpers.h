#pragma once
// What a test compares between two databases: their tables with their columns, and
// how many rows each table holds.
#include "platform/db/connection.h"

#include <QMap>

namespace tl::test {

// "table.column" of every column of every table, sorted.
QStringList table_columns(tl::db::Connection& c);
// Rows per table.
QMap<QString, int> row_counts(tl::db::Connection& c);

}  // namespace tl::test
