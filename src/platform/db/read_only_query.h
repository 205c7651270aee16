#pragma once
// A query text that comes from outside the program (a settings file an installation
// edits) is run only when it is one statement that reads.
#include "platform/db/connection.h"

#include <functional>

namespace tl::db {

// Whether `sql` is exactly one statement and that statement is a select (after any
// leading comments): a second statement after a ';', or any other first word, is not.
bool is_single_select(const QString& sql);

// Runs `read` in a read transaction, so that not even a function the select calls can
// change data: the engine refuses any write (DbError). On PostgreSQL it runs as the
// database's reading role (reading_role.h), which may read the set and nothing more, and
// without compiling the statement to machine code first.
void run_read_only(Connection& c, const std::function<void()>& read);

}  // namespace tl::db
