#pragma once
#include "platform/db/dataset.h"

namespace tl::db {

// The default writer of a dataset: one row's change as INSERT, UPDATE or DELETE on
// `table`, the row found by the key fields' values as read. Only columns the table has
// are written; an insert leaves out empty columns (the table's defaults apply) and reads
// its empty key columns back from the database (the new autoid). `tableColumns` caches
// the table's columns between calls.
void writeTableRow(Connection& c, Dataset& ds, int row, Dataset::RowChange change, const QString& table,
                   const QStringList& keys, QStringList& tableColumns);

}  // namespace tl::db
