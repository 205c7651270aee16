#pragma once
#include "platform/db/connection.h"

#include <functional>

namespace tl::server {

// The next number of the counter `name` (a row of csys_counter), for keys and document
// numbers that must stay unique with several clients at once. The counter is raised in
// the caller's transaction, or in one of its own outside any: the row lock on PostgreSQL
// and the immediate transaction on SQLite make every other client wait until that
// transaction ends, so no two get the same number. A number drawn in a transaction that
// rolls back is given again, so a caller keeps it only once that transaction commits
// (Connection::whenSettled). The number is also above `floor()` when one is given (for
// instance the largest key already in a table).
qint64 next_number(tl::db::Connection& c, const QString& name, const std::function<qint64()>& floor = {});

}  // namespace tl::server
