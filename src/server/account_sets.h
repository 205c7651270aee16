#pragma once
#include "platform/db/connection.h"

namespace tl::server {

// The catalog database with its table `work_db_sys`: "tlm_dataset", unless the
// environment's TL_CATALOG_DB names another (tests sharing one server use their own).
QString catalog_db_name();

// Creates the catalog database when missing (with its tables); idempotent.
void create_catalog(const tl::db::ConnectionSettings& server);

// Creates the account-set database `db_name` with every table, view and seed row,
// and lists it in the catalog as `zt_name`. Raises DbError when it exists already.
void create_account_set(const tl::db::ConnectionSettings& server, const QString& db_name,
                        const QString& zt_name);

// Applies the account-set schema and seed rows to an open, empty database.
void apply_account_set_schema(tl::db::Connection& c);

// Every stored procedure of the account-set database, registered once per process.
void register_procedures();

}  // namespace tl::server
