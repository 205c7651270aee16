/*
 * Guards a database with an advisory flock() on its lock file, held as long as the descriptor
 * stays open. A shared request polls every 20 ms until its time is up; an exclusive one gives up
 * after a single try.
 */
#include "platform/db/sqlite_users.h"

#include "platform/db/error.h"

#include <QElapsedTimer>
#include <QThread>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tl::db {

bool SqliteUsersLock::acquire(const QString& databasePath, Mode mode, int waitMs) {
    release();
    const QByteArray path = lockPath(databasePath).toLocal8Bit();
    // O_CLOEXEC matters: a started program that inherited the descriptor would keep the lock after
    // release().
    fd_ = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        // A folder this program cannot write to holds no database that a restore replaces.
        if (mode == Mode::Shared) return true;
        throw DbError(QStringLiteral("Cannot open %1").arg(lockPath(databasePath)));
    }
    const int operation = (mode == Mode::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB;
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (::flock(fd_, operation) == 0) return true;
        const bool busy = errno == EWOULDBLOCK || errno == EINTR;
        if (!busy || mode == Mode::Exclusive || clock.hasExpired(waitMs)) break;
        QThread::msleep(20);
    }
    release();
    if (mode == Mode::Exclusive) return false;
    throw DbError(QStringLiteral("帐套正在恢复数据，请稍后再试。"));
}

void SqliteUsersLock::release() {
    if (fd_ < 0) return;
    ::close(fd_);  // ends the lock
    fd_ = -1;
}

}  // namespace tl::db
