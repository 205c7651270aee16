#include "reports/background_fetch.h"

#include <QCoreApplication>
#include <QMutex>
#include <QSet>
#include <QThread>
#include <memory>

namespace tl::reports {

namespace {

struct Outcome {
    tl::db::ResultSet rows;
    QString error;
    bool ok = false;
};

// The threads still reading; the program waits for them as it ends, so that none is cut
// off inside the driver.
class RunningThreads {
public:
    static RunningThreads& instance() {
        static RunningThreads* threads = [] {
            auto* t = new RunningThreads;
            qAddPostRoutine([] { RunningThreads::instance().waitForAll(); });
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
    void waitForAll() {
        QSet<QThread*> left;
        {
            const QMutexLocker lock(&mutex_);
            left = threads_;
        }
        for (QThread* t : left) t->wait();
    }
    QMutex mutex_;
    QSet<QThread*> threads_;
};

void read_rows(const tl::db::ConnectionSettings& database, const QString& sql, Outcome& outcome) {
    try {
        tl::db::Connection c;
        c.open(database);
        outcome.rows = c.select(sql);
        outcome.ok = true;
    } catch (const std::exception& e) {
        outcome.error = QString::fromUtf8(e.what());
    }
}

}  // namespace

BackgroundFetch::BackgroundFetch(QObject* parent) : QObject(parent) {}

void BackgroundFetch::start(const tl::db::ConnectionSettings& database, const QString& sql) {
    const quint64 generation = ++generation_;
    running_ = true;
    auto outcome = std::make_shared<Outcome>();
    QThread* thread = QThread::create([database, sql, outcome] { read_rows(database, sql, *outcome); });
    RunningThreads::instance().add(thread);
    connect(thread, &QThread::finished, thread, [thread] {
        RunningThreads::instance().remove(thread);
        thread->deleteLater();
    });
    connect(thread, &QThread::finished, this, [this, generation, outcome] {
        if (generation != generation_) return;
        running_ = false;
        if (outcome->ok) emit arrived(outcome->rows);
        else emit failed(outcome->error);
    });
    thread->start();
}

void BackgroundFetch::abandon() {
    ++generation_;
    running_ = false;
}

}  // namespace tl::reports
