#pragma once
// A query text that comes from outside the program (a report definition, a settings file an
// installation edits) is run only when it is one statement that reads.
#include "platform/db/connection.h"

#include <functional>

namespace tl::db {

// Whether `sql`, read by the rules of `engine` (sql_text.h), is exactly one statement and
// that statement is a select (after any leading comments and brackets): a second statement
// after a ';', any other first word, or a text that ends inside a quoted form or comment is
// not.
bool is_single_select(const QString& sql, Engine engine);

// Whether `sql` names a way out of PostgreSQL's reading role that the server leaves open
// where the login is no superuser (reading_role.h): setting the role back to the login's
// (set_config), or running a statement given as a text, in which that could hide; or keeps
// something past its read: an advisory lock, which another client would wait for. A name
// quoted or written in escapes counts as the name it spells; so does one inside a text.
bool names_a_way_out(const QString& sql);

// Runs `read` in a read transaction of its own (or inside the read transaction open), so
// that not even a function the select calls can change data: the engine refuses any write
// (DbError). Every text `read` runs is held to exactly one statement, by the server itself
// on PostgreSQL (Connection::holdToOneStatement): nothing in it can end the transaction.
// On PostgreSQL it runs as the database's reading role (reading_role.h), which may read the
// set and nothing more, and without compiling the statement to machine code first. The
// transaction is rolled back at its end: a read keeps nothing, so whatever the statement
// set for the session goes with it, and an advisory lock it took for the session is given
// back.
void run_read_only(Connection& c, const std::function<void()>& read);

}  // namespace tl::db
