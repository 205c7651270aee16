#pragma once
// Applying the schema and seed scripts to a new database is the slow part of a database
// test. Each engine gets one template of an account set and one of a catalog per version
// of the scripts, made by the first test that needs it and shared by the test programs
// of the build (parallel ones included); a test's databases are copies of them.
#include "platform/db/connection.h"

namespace tl::test {

// Makes `db_name` an account set as create_account_set makes it, listed in no catalog.
void copy_account_set_template(const tl::db::ConnectionSettings& server, const QString& db_name);

// Makes `db_name` a catalog as create_catalog makes it, listing no account set.
void copy_catalog_template(const tl::db::ConnectionSettings& server, const QString& db_name);

}  // namespace tl::test
