#pragma once
#include "platform/db/connection.h"

namespace tl::server {

// Runs a schema or seed script shipped with the program (a resource path such as
// ":/server/schema/10_shell.sql") after putting the engine's words in place of
// @AUTOID@, @NOW@, @DATETIME@, and of the column blocks @REPORT_DEFINITION_TAIL@,
// @GOODS_DOCUMENT_HEADER@ and @GOODS_DOCUMENT_LINE@.
void run_sql_script(tl::db::Connection& c, const QString& resource);

// The statements of a script text that run on `engine`, with the engine's words in
// place. A statement ends with ';' outside quotes and comments; the body of a SQLite
// trigger (begin ... end) and a PostgreSQL $$-quoted body keep their inner ';'. A
// statement whose leading comment lines include "-- sqlite only" or "-- postgres only"
// runs on that engine alone.
QStringList script_statements(const QString& text, tl::db::Engine engine);

// File names of the scripts in a resource folder (":/server/schema"), in name order.
QStringList script_names(const QString& folder);

}  // namespace tl::server
