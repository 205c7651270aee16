#pragma once
#include "platform/db/connection.h"

namespace tl::server {

// Runs a schema or seed script shipped with the program (a resource path such as
// ":/server/schema/10_shell.sql") after putting the engine's words in place of
// @AUTOID@, @NOW@ and @DATETIME@. A statement ends with ';' at the end of a line.
void run_sql_script(tl::db::Connection& c, const QString& resource);

// The statements of a script text, with the engine's words in place.
QStringList script_statements(const QString& text, tl::db::Engine engine);

// Resource paths of every script under a folder of the server's resources, in
// file-name order.
QStringList scripts_in(const QString& folder);

}  // namespace tl::server
