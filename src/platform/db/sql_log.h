#pragma once
#include "platform/db/error.h"

#include <QLoggingCategory>

namespace tl::db {

// "tl.db.sql": every statement an engine refused, as a warning.
Q_DECLARE_LOGGING_CATEGORY(sqlLog)

// Writes the statement that `e` says the engine refused, with the engine's code: the SQL
// text only, never the values bound to it nor the driver's text, which may quote them;
// only where the operator was told the cause in Chinese (a full disk) the engine's words,
// which quote none.
// Refusals of the layer itself (no statement) are not written.
void logRefusedStatement(const DbError& e);
// Writes why a connection did not open, in the engine's words, which name the server, the
// login and the database.
void logFailedConnection(const DbError& e);

}  // namespace tl::db
