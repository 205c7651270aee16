/*
 * Turns the server text of a configuration into connection settings, choosing the engine from its
 * prefix and leaving every field that the text does not decide at its default.
 */
#include "platform/db/connection.h"

namespace tl::db {

namespace {

// "host", "host:port" or "[v6 address]:port".
void splitHostPort(const QString& server, ConnectionSettings& s) {
    QString host = server;
    QString port;
    // "[::1]:5433" gives host "::1" and port 5433; the brackets keep the address's own colons
    // apart from the port's.
    if (host.startsWith(u'[')) {
        const int close = int(host.indexOf(u']'));
        port = host.mid(close + 1);
        host = host.mid(1, close - 1);
        if (port.startsWith(u':')) port.remove(0, 1);
    } else if (host.count(u':') == 1) {
        // Exactly one colon marks a port. A bare v6 address has more, so it stays whole as the
        // host.
        port = host.section(u':', 1);
        host = host.section(u':', 0, 0);
    }
    s.host = host.trimmed();
    bool ok = false;
    const int p = port.trimmed().toInt(&ok);
    // A port that is missing, not a number or not positive leaves the default.
    if (ok && p > 0) s.port = p;
}

}  // namespace

ConnectionSettings ConnectionSettings::fromServerText(const QString& server, const QString& user,
                                                      const QString& password, const QString& database,
                                                      const QString& defaultSqliteFolder) {
    ConnectionSettings s;
    s.user = user;
    s.password = password;
    s.database = database;
    const QString text = server.trimmed();
    static const QLatin1String sqlite("sqlite");
    if (text.compare(sqlite, Qt::CaseInsensitive) == 0) {
        s.engine = Engine::Sqlite;
        s.sqliteFolder = defaultSqliteFolder;
    } else if (text.startsWith(sqlite + u':', Qt::CaseInsensitive)) {
        s.engine = Engine::Sqlite;
        // "sqlite: data" gives "data"; "sqlite:" alone falls back to the default folder.
        const QString folder = text.mid(sqlite.size() + 1).trimmed();
        s.sqliteFolder = folder.isEmpty() ? defaultSqliteFolder : folder;
    } else {
        s.engine = Engine::Postgres;
        splitHostPort(text, s);
    }
    return s;
}

}  // namespace tl::db
