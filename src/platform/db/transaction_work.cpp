/*
 * Keeps, per connection, the work and marks that code inside a transaction leaves for its commit.
 * Each request adds to the connection's entry under the mutex, then gives whenSettled a callback
 * that takes the same thing out again, and the entry goes once nothing is left in it. The commit
 * side reads the marks through onlyRollback and drains the queued work through finish.
 */
#include "platform/db/transaction_work.h"

#include <QHash>
#include <QMutex>
#include <QSet>

namespace tl::db {

namespace {

struct Requests {
    QMap<quint64, std::function<void()>> finishing;  // in the order they were asked
    int onlyRollbackMarks = 0;
    QSet<QByteArray> firsts;  // first_in_transaction's marks
};

// By connection; connections of other threads ask too.
QMutex mutex;
QHash<const Connection*, Requests> requests;
// Shared by the connections and only growing, so the first key of a `finishing` map is its oldest
// request.
quint64 lastId = 0;

// The caller holds the mutex; no lock is taken here.
void dropEmpty(const Connection* c) {
    const auto it = requests.find(c);
    if (it != requests.end() && it->finishing.isEmpty() && it->onlyRollbackMarks == 0 && it->firsts.isEmpty())
        requests.erase(it);
}

}  // namespace

void before_commit(Connection& c, std::function<void()> finish) {
    if (!c.inTransaction()) return finish();
    quint64 id = 0;
    {
        QMutexLocker lock(&mutex);
        id = ++lastId;
        requests[&c].finishing.insert(id, std::move(finish));
    }
    c.whenSettled([at = &c, id](bool) {
        QMutexLocker lock(&mutex);
        // The id may be gone already, taken by finish; removing it again does nothing.
        if (const auto it = requests.find(at); it != requests.end()) it->finishing.remove(id);
        dropEmpty(at);
    });
}

void only_rollback(Connection& c) {
    if (!c.inTransaction()) return;
    {
        QMutexLocker lock(&mutex);
        // A count, not a flag: with marks at two levels, settling the inner one leaves 1 and the
        // outer still bars the commit.
        ++requests[&c].onlyRollbackMarks;
    }
    c.whenSettled([at = &c](bool) {
        QMutexLocker lock(&mutex);
        if (const auto it = requests.find(at); it != requests.end()) --it->onlyRollbackMarks;
        dropEmpty(at);
    });
}

bool first_in_transaction(Connection& c, const char* what) {
    if (!c.inTransaction()) return true;
    {
        QMutexLocker lock(&mutex);
        QSet<QByteArray>& firsts = requests[&c].firsts;
        if (firsts.contains(what)) return false;
        firsts.insert(what);
    }
    c.whenSettled([at = &c, what = QByteArray(what)](bool) {
        QMutexLocker lock(&mutex);
        if (const auto it = requests.find(at); it != requests.end()) it->firsts.remove(what);
        dropEmpty(at);
    });
    return true;
}

namespace transaction_work {

bool onlyRollback(const Connection& c) {
    QMutexLocker lock(&mutex);
    const auto it = requests.constFind(&c);
    return it != requests.cend() && it->onlyRollbackMarks > 0;
}

void finish(Connection& c) {
    for (;;) {
        std::function<void()> next;
        {
            QMutexLocker lock(&mutex);
            const auto it = requests.find(&c);
            if (it == requests.end() || it->finishing.isEmpty()) return;
            // Taken out before it runs, so it runs once, and run after the lock is released, since
            // it may call before_commit, which locks the same non-recursive mutex.
            next = it->finishing.take(it->finishing.firstKey());
        }
        next();
    }
}

}  // namespace transaction_work

}  // namespace tl::db
