#pragma once
#include <QString>

namespace tl::db {

// Every connection to an embedded database holds a shared lock on the file beside it
// (<database>.db-users) for as long as it is open; replacing a database as a whole (a
// restore) takes the lock exclusively, so it never pulls a database from under a client,
// and no client opens it while it is being replaced.
class SqliteUsersLock {
public:
    enum class Mode { Shared, Exclusive };
    SqliteUsersLock() = default;
    ~SqliteUsersLock() { release(); }
    SqliteUsersLock(const SqliteUsersLock&) = delete;
    SqliteUsersLock& operator=(const SqliteUsersLock&) = delete;

    // Shared: waits up to `waitMs` while an exclusive holder replaces the database, then
    // raises DbError; in a folder where the lock file cannot be made it holds nothing.
    // Exclusive: false at once when any connection holds it.
    bool acquire(const QString& databasePath, Mode mode, int waitMs = 0);
    void release();

    static QString lockPath(const QString& databasePath) { return databasePath + QStringLiteral("-users"); }

private:
    int fd_ = -1;
};

}  // namespace tl::db
