#include "reports/background_fetch.h"

#include "reportengine/reading_statement.h"

#include <QCoreApplication>
#include <QMutex>
#include <QPointer>
#include <QSet>
#include <QThread>
#include <functional>
#include <memory>

namespace tl::reports {

namespace detail {

// Lives in the fetch's thread with the connection it reads on.
class FetchWorker : public QObject {
public:
    using Done = std::function<void(const tl::db::ResultSet&, const QString& error, bool ok)>;

    void read(const tl::db::ConnectionSettings& database, const QString& sql, const Done& done) {
        try {
            tl::db::Connection& c = connection(database);
            done(tl::reportengine::read_statement_rows(c, sql), {}, true);
        } catch (const std::exception& e) {
            connection_.reset();
            done({}, QString::fromUtf8(e.what()), false);
        }
    }

private:
    tl::db::Connection& connection(const tl::db::ConnectionSettings& database) {
        const bool same = connection_ && connection_->settings().engine == database.engine &&
                          connection_->settings().sqliteFolder == database.sqliteFolder &&
                          connection_->settings().host == database.host &&
                          connection_->settings().port == database.port &&
                          connection_->settings().database == database.database;
        if (!same) {
            connection_ = std::make_unique<tl::db::Connection>();
            connection_->open(database);
        }
        return *connection_;
    }

    std::unique_ptr<tl::db::Connection> connection_;
};

}  // namespace detail

namespace {

// The fetch threads alive; the program ends each and waits for it as it ends, so that
// none is cut off inside the driver.
class LiveThreads {
public:
    static LiveThreads& instance() {
        static LiveThreads* threads = [] {
            auto* t = new LiveThreads;
            qAddPostRoutine([] { LiveThreads::instance().endAll(); });
            return t;
        }();
        return *threads;
    }
    void add(QThread* t) {
        const QMutexLocker lock(&mutex_);
        threads_.insert(t);
    }
    void remove(QThread* t) {
        const QMutexLocker lock(&mutex_);
        threads_.remove(t);
    }

private:
    void endAll() {
        QSet<QThread*> left;
        {
            const QMutexLocker lock(&mutex_);
            left = threads_;
        }
        for (QThread* t : left) {
            t->quit();
            t->wait();
        }
    }
    QMutex mutex_;
    QSet<QThread*> threads_;
};

}  // namespace

BackgroundFetch::BackgroundFetch(QObject* parent)
    : QObject(parent), thread_(new QThread), worker_(new detail::FetchWorker) {
    worker_->moveToThread(thread_);
    LiveThreads::instance().add(thread_);
    // The worker and its connection go in their own thread once it has ended.
    connect(thread_, &QThread::finished, worker_, &QObject::deleteLater);
    QThread* thread = thread_;
    connect(thread_, &QThread::finished, thread_, [thread] {
        LiveThreads::instance().remove(thread);
        thread->deleteLater();
    });
    thread_->start();
}

// An idle thread ends at once, closing its connection; one that is reading ends after its
// statement, without the window waiting for it.
BackgroundFetch::~BackgroundFetch() {
    thread_->quit();
    if (inFlight_ == 0) thread_->wait();
}

void BackgroundFetch::start(const tl::db::ConnectionSettings& database, const QString& sql) {
    const quint64 generation = ++generation_;
    running_ = true;
    ++inFlight_;
    QPointer<BackgroundFetch> self(this);
    detail::FetchWorker* worker = worker_;
    QMetaObject::invokeMethod(worker_, [worker, self, generation, database, sql] {
        worker->read(database, sql, [self, generation](const tl::db::ResultSet& rows, const QString& error, bool ok) {
            // Back on the user-interface thread, unless the fetch's owner has gone.
            QMetaObject::invokeMethod(QCoreApplication::instance(), [self, generation, rows, error, ok] {
                if (self) self->ended(generation, rows, error, ok);
            });
        });
    });
}

void BackgroundFetch::ended(quint64 generation, const tl::db::ResultSet& rows, const QString& error, bool ok) {
    --inFlight_;
    if (generation != generation_) return;
    running_ = false;
    if (ok) emit arrived(rows);
    else emit failed(error);
}

void BackgroundFetch::abandon() {
    ++generation_;
    running_ = false;
}

}  // namespace tl::reports
