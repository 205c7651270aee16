#pragma once
// Reads the rows of one report statement off the user-interface thread, read only
// (reportengine/reading_statement.h), on a connection of its own to the same database,
// and hands them over on the user-interface thread. The window
// that owns it stays usable meanwhile. The connection lives in a thread of its own and is
// kept for the next fetch while the owner lives. A fetch that a newer one replaced, or
// whose owner has gone, is dropped when it ends; the program waits for the fetches still
// running when it quits.
#include "platform/db/connection.h"

#include <QObject>

class QThread;

namespace tl::reports {

namespace detail {
class FetchWorker;
}

class BackgroundFetch : public QObject {
    Q_OBJECT
public:
    explicit BackgroundFetch(QObject* parent = nullptr);
    ~BackgroundFetch() override;

    // Starts reading `sql` on the fetch's connection to `database` (opened on first use,
    // again when the database changed); a fetch under way is dropped.
    void start(const tl::db::ConnectionSettings& database, const QString& sql);
    // Drops the fetch under way: neither of the signals comes for it.
    void abandon();
    bool running() const { return running_; }

signals:
    void arrived(const tl::db::ResultSet& rows);
    // The driver's or the program's text.
    void failed(const QString& text);

private:
    void ended(quint64 generation, const tl::db::ResultSet& rows, const QString& error, bool ok);

    QThread* thread_;
    detail::FetchWorker* worker_;
    quint64 generation_ = 0;
    bool running_ = false;  // the latest fetch has not ended
    int inFlight_ = 0;      // statements sent to the thread and not yet ended, dropped ones too
};

}  // namespace tl::reports
