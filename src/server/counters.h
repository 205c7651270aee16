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

// The next key from the counter `name`, for keys that need only be unique (a document's
// line keys): inside a transaction the keys are reserved a growing block at a time (up to
// 64), so a document's lines raise the shared row once per block, not once per line. The
// block belongs to the transaction: keys it reserved and did not give are skipped, and a
// rollback takes the block back with the counter's raise. Outside a transaction as
// next_number.
qint64 next_key(tl::db::Connection& c, const QString& name);
// `count` such keys at once: what the transaction's block holds, the rest in one raise.
QVector<qint64> next_keys(tl::db::Connection& c, const QString& name, qint64 count);

}  // namespace tl::server
