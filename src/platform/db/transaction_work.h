#pragma once
// What work inside a transaction may ask of it beyond its statements. Each request belongs
// to the transaction level running when it is made: rolling that level back withdraws it.
#include "platform/db/connection.h"

#include <functional>

namespace tl::db {

// Runs `finish` inside the transaction just before its outermost commit; outside a
// transaction at once. Work that many calls of one transaction share is done there once
// (a document's totals after its lines). When it raises, the transaction is rolled back
// and the commit raises.
void before_commit(Connection& c, std::function<void()> finish);

// Work that failed inside the caller's transaction without a savepoint of its own may have
// left part of itself there: the level running now can only be rolled back, and
// committing it, or a level inside it, raises and rolls that level back.
void only_rollback(Connection& c);

// True the first time `what` is asked of `c`'s transaction, false after: what a request of
// the first holds for the rest of the transaction (a table lock) need not be made again. The
// mark belongs to the level running now, so rolling that level back, which gives such a
// lock up, withdraws it; the outermost commit or rollback clears it. Outside a transaction
// always true. `what` is a name of the program's own.
bool first_in_transaction(Connection& c, const char* what);

// What Connection::commit asks.
namespace transaction_work {
bool onlyRollback(const Connection& c);
// Runs the before_commit work of `c`'s transaction, and whatever that work adds.
void finish(Connection& c);
}  // namespace transaction_work

}  // namespace tl::db
