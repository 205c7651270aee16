#pragma once
#include "bookwarden/account_set_catalog.h"
#include "bookwarden/backup_file.h"

namespace tl::bookwarden {

// Backs up the current account set into `path`. False, after "没有选中有效的帐套。",
// when no set is current.
bool backup_current_account_set(AccountSetCatalog& catalog, const QString& path, BackupMode mode);

enum class RestoreOutcome { Done, NoCurrentSet, ClientsConnected };

// Refuses (DbError) a backup whose schema record is not that of this program's sets.
void check_backup_fits(const BackupHeader& header);

// Whether the backup was taken of the database `db` (names compare without regard to
// case, as the catalog's do).
bool backup_of(const BackupHeader& header, const QString& db);

// Replaces the account set `db`'s database with the first backup in `path`. The backup
// is loaded into a database of its own and checked (schema record, every record's check,
// row count of every table) before it takes the set's place; while any client is
// connected to the set nothing is replaced. A backup of another database is restored
// only when `acceptedOwner` names that database (the operator has agreed); else DbError
// saying whose it is. On any failure (DbError) the set is as it was.
RestoreOutcome restore_account_set(AccountSetCatalog& catalog, const QString& db, const QString& path,
                                   const QString& acceptedOwner = {});

// The same over the current account set, for a backup of that set only.
RestoreOutcome restore_current_account_set(AccountSetCatalog& catalog, const QString& path);

// Replaces the data of the set `db` with the demonstration data (a new set's schema, seed
// and sample rows), on the same terms as a restore.
RestoreOutcome replace_with_demo_data(AccountSetCatalog& catalog, const QString& db);

}  // namespace tl::bookwarden
