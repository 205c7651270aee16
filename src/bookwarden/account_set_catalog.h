#pragma once
#include "platform/db/connection.h"

#include <QDateTime>
#include <QVector>

namespace tl::bookwarden {

// One row of the catalog's work_db_sys.
struct AccountSetRow {
    int id = 0;
    QString ztName;
    QString dbName;
    QString dbServer;
    QDateTime createdAt;
    bool current = false;
};

// The account sets of one server, as the administration program manages them. Names
// reach SQL only as checked identifiers and texts only as bound values.
class AccountSetCatalog {
public:
    explicit AccountSetCatalog(tl::db::ConnectionSettings server) : server_(std::move(server)) {}

    // Makes the catalog database when it is missing.
    void ensure();
    QVector<AccountSetRow> list();
    // The refusal for a new set's names, in the operator's words; empty when they may
    // be used. Both are trimmed first.
    QString refusal(const QString& ztName, const QString& dbName);
    // Creates the set (schema, seed rows and template data) and lists it: all or nothing.
    // Raises tl::db::DbError on failure, with nothing left behind. Returns what the operator
    // is to be told besides, empty when nothing: a set that got no reading role.
    QString create(const QString& ztName, const QString& dbName);
    // Drops the set's database first; its row goes only once the drop succeeded. While
    // any client is connected to it nothing is dropped (DbError, saying so).
    void remove(const QString& dbName);
    // Marks `ztName` as the current set and every other as not current, in one step.
    void markCurrent(const QString& ztName);
    // The current set; an empty row when no set is current.
    AccountSetRow current();
    // The current set's database; empty when no set is current.
    QString currentDatabase() { return current().dbName; }

    const tl::db::ConnectionSettings& server() const { return server_; }
    tl::db::ConnectionSettings onDatabase(const QString& db) const;

private:
    tl::db::ConnectionSettings server_;
};

// Whether `name` may name an account-set database: a letter or "_" first, then letters,
// digits and "_", at most 20 in all.
bool valid_database_name(const QString& name);

}  // namespace tl::bookwarden
