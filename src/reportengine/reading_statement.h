#pragma once
// A report's statement is a stored definition's SQL with the operator's condition, so it
// is outside text to the program: it runs only when it is one select, and then inside a
// read transaction, so that neither a second statement nor a write hidden in it (a
// data-modifying WITH, a function that writes) changes anything.
#include "platform/db/connection.h"

#include <functional>

namespace tl::reportengine {

enum class StatementUse {
    Reads,   // one select: it may run
    Writes,  // a second statement, or one that is not a select (update, insert, with, ...)
    Broken,  // no statement at all, or one that starts with no statement's word
};
StatementUse statement_use(const QString& sql, tl::db::Engine engine);

// What the operator is told when a definition's statement would do more than read.
QString definition_reads_only_text(const QString& caption, const QString& rep);

// What the operator is told when a definition's statement reaches for what is not the set's
// data; and whether a refusal of run_reading_statement is that.
QString definition_reaches_out_text(const QString& caption, const QString& rep);
bool reaches_outside_the_set(const QString& refusal);

// Runs `read`, which runs `sql` on `c`, in a read transaction with no more rights than
// reading the set (tl::db::run_read_only); DbError without running it when `sql` is not
// one select or names a way out of the reading role (tl::db::names_a_way_out).
void run_reading_statement(tl::db::Connection& c, const QString& sql, const std::function<void()>& read);

// The rows of `sql`, read as run_reading_statement reads.
tl::db::ResultSet read_statement_rows(tl::db::Connection& c, const QString& sql);

}  // namespace tl::reportengine
