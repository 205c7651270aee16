#pragma once
// A connection of SQLite's own library, for the benchmarks' floors: set up as the product's
// connections are (its pragmas and the statements' portable functions).
#include "platform/db/connection.h"

#include <QByteArray>
#include <sqlite3.h>

namespace bench {

class SqliteSession {
public:
    // `settings` names the database, as the layer's connection would.
    explicit SqliteSession(const tl::db::ConnectionSettings& settings);
    ~SqliteSession();
    SqliteSession(const SqliteSession&) = delete;
    SqliteSession& operator=(const SqliteSession&) = delete;

    sqlite3* handle() const { return db_; }
    void exec(const char* sql);
    // A statement kept for the session's life; throws the engine's text when it fails.
    sqlite3_stmt* prepare(const QByteArray& sql);
    // Throws unless `rc` is `expected`.
    void check(int rc, int expected = SQLITE_OK) const;
    [[noreturn]] void fail() const;

private:
    sqlite3* db_ = nullptr;
};

}  // namespace bench
