#pragma once
#include "platform/db/connection.h"
#include "platform/db/reading_role.h"

namespace tl::server {

// The catalog database with its table `work_db_sys`: "tlm_dataset", unless the
// environment's TL_CATALOG_DB names another (tests sharing one server use their own).
QString catalog_db_name();

// The server a catalog row names for a set on `server`: its host, or "本机" for a set kept
// in files by the embedded engine, which has no server but this machine.
QString catalog_server_name(const tl::db::ConnectionSettings& server);

// Creates the catalog database when missing and brings it to this program's schema.
void create_catalog(const tl::db::ConnectionSettings& server);

// Creates the account-set database `db_name` with every table, view and seed row, and its
// reading role, and lists it in the catalog as `zt_name`. Raises DbError when it exists
// already. NotMade where the login could not make the reading role (reading_role.h): the
// set works, but its report definitions run with the login's rights.
tl::db::ReadingRole create_account_set(const tl::db::ConnectionSettings& server, const QString& db_name,
                                       const QString& zt_name);

// Lists the account-set database `db_name`, whose schema is whole, in the catalog as
// `zt_name`.
void list_account_set(const tl::db::ConnectionSettings& server, const QString& db_name, const QString& zt_name);

// Whether a new account set gets the demonstration rows (server/demo/): warehouses,
// partners, an employee and goods to try the documents with.
enum class SampleRows { No, Yes };

// Creates the database `db_name` with every table, view and seed row (and the `sample`
// rows), without listing it: a set to put in another's place. Either the database is
// whole afterwards or it does not exist.
void create_unlisted_account_set(const tl::db::ConnectionSettings& server, const QString& db_name, SampleRows sample);

// Makes the account set `db_name` whole, whatever state it is in: creates the catalog
// and the database when missing, completes a creation that was cut short, brings an
// older schema up to date, and lists it in the catalog as `zt_name` unless the catalog
// already lists that database or that name. `sample` rows go only into a database
// that had no schema yet.
tl::db::ReadingRole ensure_account_set(const tl::db::ConnectionSettings& server, const QString& db_name,
                                       const QString& zt_name, SampleRows sample = SampleRows::No);

// What Keelstone and Bookwarden say when a set made with `login` got no reading role.
QString reading_role_missing_text(const QString& login);

// Brings an open account-set database to this program's schema: every script on an
// empty database, the missing ones on an older set (see scripted_schema.h); and its
// reading role to what it needs (a restored or copied set has the role of another).
void apply_account_set_schema(tl::db::Connection& c);
// The same without the reading role: for a database that is only ever copied (a test's
// template), whose copies have oids of their own.
void apply_account_set_scripts(tl::db::Connection& c);
// The same for an open catalog database.
void apply_catalog_schema(tl::db::Connection& c);

// The schema record of an account set of this program, without the demonstration rows'
// scripts, sorted.
QStringList account_set_scripts();

// Every stored procedure of the account-set database, registered once per process.
void register_procedures();

}  // namespace tl::server
