#pragma once
// Table and column names that the program pastes into statements.
#include "platform/db/connection.h"

namespace tl::server {

// Whether the open database has this table (names compare without regard to case).
bool table_exists(tl::db::Connection& c, const QString& table);

// The tables of the open database, in name order.
QStringList table_names(tl::db::Connection& c);

// The name itself when it is a plain identifier; DbError otherwise, so that a name
// never carries anything else into a statement.
const QString& checked_identifier(const QString& name);

}  // namespace tl::server
