#pragma once
// Reads the rows of one statement off the user-interface thread, on a connection of its
// own to the same database, and hands them over on the user-interface thread. The window
// that owns it stays usable meanwhile. A fetch whose owner has gone, or that a newer fetch
// replaced, is dropped when it ends; the program waits for the fetches still running
// when it quits.
#include "platform/db/connection.h"

#include <QObject>

namespace tl::reports {

class BackgroundFetch : public QObject {
    Q_OBJECT
public:
    explicit BackgroundFetch(QObject* parent = nullptr);

    // Starts reading `sql` on a new connection to `database`; a fetch under way is dropped.
    void start(const tl::db::ConnectionSettings& database, const QString& sql);
    // Drops the fetch under way: neither of the signals comes for it.
    void abandon();
    bool running() const { return running_; }

signals:
    void arrived(const tl::db::ResultSet& rows);
    // The driver's or the program's text.
    void failed(const QString& text);

private:
    quint64 generation_ = 0;
    bool running_ = false;
};

}  // namespace tl::reports
