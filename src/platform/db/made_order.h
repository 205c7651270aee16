#pragma once
// A list whose statement gives no order shows its rows in the order they were made, the same
// on both engines. SQLite reads a table in the order of its keys, and so gave them; PostgreSQL
// gives a table's rows as they lie, and a row changed moves to the end.
#include "platform/db/connection.h"

namespace tl::db {

// `sql` ordered by the key (`autoid`) of the table it reads from first, where it is one plain
// select of such a table that orders nothing itself: no ORDER BY, grouping, aggregate,
// DISTINCT, compound, LIMIT or window at its top. Any other text comes back as it is.
QString in_made_order(Connection& c, const QString& sql);

}  // namespace tl::db
