/*
 * Opens an existing SQLite database through the C library and turns unexpected result codes into
 * exceptions carrying the engine's message.
 */
#include "sqlite_session.h"

#include "platform/db/database_names.h"
#include "platform/db/sql_functions.h"

#include <stdexcept>

namespace bench {

SqliteSession::SqliteSession(const tl::db::ConnectionSettings& settings) {
    const QByteArray path = tl::db::sqliteDatabasePath(settings.sqliteFolder, settings.database).toUtf8();
    // Without SQLITE_OPEN_CREATE a missing file is an error, not a new empty database.
    if (sqlite3_open_v2(path.constData(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        // The message belongs to the handle, so it is copied before the close frees it.
        const std::string why = sqlite3_errmsg(db_);
        sqlite3_close(db_);
        throw std::runtime_error(why);
    }
    sqlite3_busy_timeout(db_, 10000);
    // the product's connection's pragmas (tl::db::Connection)
    exec("PRAGMA foreign_keys = ON");
    exec("PRAGMA journal_mode = WAL");
    exec("PRAGMA temp_store = MEMORY");
    tl::db::registerSqliteFunctions(db_);
}

// Statements from prepare() may still be unfinalized; sqlite3_close_v2 then defers the close,
// where sqlite3_close would refuse with SQLITE_BUSY.
SqliteSession::~SqliteSession() { sqlite3_close_v2(db_); }

void SqliteSession::exec(const char* sql) { check(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr)); }

sqlite3_stmt* SqliteSession::prepare(const QByteArray& sql) {
    sqlite3_stmt* stmt = nullptr;
    check(sqlite3_prepare_v3(db_, sql.constData(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt, nullptr));
    return stmt;
}

void SqliteSession::check(int rc, int expected) const {
    if (rc != expected) fail();
}

void SqliteSession::fail() const { throw std::runtime_error(sqlite3_errmsg(db_)); }

}  // namespace bench
