#pragma once
// Applying every schema and seed script to a new database is the slow part of a
// database test. Each engine gets one template account set per version of the scripts,
// made by the first test that needs it and shared by the test programs of the build
// (parallel ones included); each test's account set is a copy of it.
#include "platform/db/connection.h"

namespace tl::test {

// Makes the database `db_name` on `server` an account set as `create_account_set`
// makes it, schema and seed rows, but not listed in the catalog.
void copy_account_set_template(const tl::db::ConnectionSettings& server, const QString& db_name);

}  // namespace tl::test
