#include "platform/db/connection.h"
#include "platform/db/database_names.h"
#include "platform/db/database_replace.h"
#include "platform/db/reading_role.h"
#include "platform/db/sqlite_users.h"
#include "platform/db/step_probe.h"

#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QThreadPool>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

// Databases are created and dropped by name. The name may come from an operator, so it
// is accepted only as a plain identifier and then quoted; it never reaches SQL raw.
namespace tl::db::server_admin {

namespace {

QString checkedName(const QString& name) {
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,62}$"));
    if (!identifier.match(name).hasMatch())
        throw DbError(QStringLiteral("'%1' is not a valid database name.").arg(name));
    return name;
}

// PostgreSQL: databases are made from the maintenance database.
class Maintenance {
public:
    explicit Maintenance(const ConnectionSettings& server) {
        ConnectionSettings s = server;
        s.database = QStringLiteral("postgres");
        c_.open(s);
    }
    Connection* operator->() { return &c_; }
    Connection& connection() { return c_; }

private:
    Connection c_;
};

QString quotedPostgresName(const QString& name) { return u'"' + postgresDatabaseName(checkedName(name)) + u'"'; }

// The folders a database file needs, each one it makes readable by its owner only.
bool makePrivatePath(const QString& folder) {
    const QFileInfo info(folder);
    if (info.isDir()) return true;
    if (!makePrivatePath(info.absolutePath())) return false;
    // Another program may have made it meanwhile.
    return QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) || QFileInfo(folder).isDir();
}

// The file exists, readable by its owner only, before SQLite opens it; SQLite gives its
// journal files the database file's permissions.
void createPrivateFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner))
        throw DbError(QStringLiteral("Cannot create %1: %2").arg(path, file.errorString()));
}

void createSqlite(const ConnectionSettings& s, const QString& name) {
    const QString path = sqliteDatabasePath(s.sqliteFolder, checkedName(name));
    if (QFile::exists(path)) throw DbError(QStringLiteral("database \"%1\" already exists").arg(name));
    if (!makePrivatePath(QFileInfo(path).absolutePath()))
        throw DbError(QStringLiteral("Cannot create the folder of %1").arg(path));
    createPrivateFile(path);
    const QString connName = QStringLiteral("tl_create_") + name;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connName);
        db.setDatabaseName(path);
        QString error;
        if (!db.open()) error = db.lastError().text();
        else QSqlQuery(db).exec(QStringLiteral("PRAGMA journal_mode = WAL"));
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connName);
        if (!error.isEmpty()) throw DbError(error);
    }
}

void dropSqlite(const ConnectionSettings& s, const QString& name) {
    const QString path = sqliteDatabasePath(s.sqliteFolder, checkedName(name));
    if (!QFile::exists(path)) throw DbError(QStringLiteral("database \"%1\" does not exist").arg(name));
    if (!QFile::remove(path)) throw DbError(QStringLiteral("Cannot remove %1").arg(path));
    QFile::remove(path + QStringLiteral("-wal"));
    QFile::remove(path + QStringLiteral("-shm"));
    QFile::remove(SqliteUsersLock::lockPath(path));
}

// The file's blocks go back to the file system when its last descriptor closes, which for
// a set's file of a hundred megabytes takes tens of milliseconds: the descriptor is closed
// on a thread of the pool, after the set's new file is in place.
void release_in_background(int descriptor) {
    if (descriptor < 0) return;
    QThreadPool::globalInstance()->start([descriptor] { ::close(descriptor); });
}

// rename(2) puts the new file in place in one step: a client that opens the database
// later sees the old file or the new one, never a part.
bool replaceSqlite(const ConnectionSettings& s, const QString& target, const QString& replacement) {
    const QString to = sqliteDatabasePath(s.sqliteFolder, checkedName(target));
    const QString from = sqliteDatabasePath(s.sqliteFolder, checkedName(replacement));
    if (!QFile::exists(to)) throw DbError(QStringLiteral("database \"%1\" does not exist").arg(target));
    SqliteUsersLock users;
    if (!users.acquire(to, SqliteUsersLock::Mode::Exclusive)) return false;
    const int old = ::open(QFile::encodeName(to).constData(), O_RDONLY | O_CLOEXEC);
    std::error_code error;
    std::filesystem::rename(from.toStdString(), to.toStdString(), error);
    release_in_background(old);
    if (error) throw DbError(QStringLiteral("Cannot replace %1: %2").arg(to, QString::fromStdString(error.message())));
    reach_step("replacement renamed into place");
    // the old file's journal must not be replayed into the new one
    QFile::remove(to + QStringLiteral("-wal"));
    QFile::remove(to + QStringLiteral("-shm"));
    QFile::remove(SqliteUsersLock::lockPath(from));
    return true;
}

bool postgresExists(Maintenance& m, const QString& name) {
    return m->scalar(QStringLiteral("select count(*) from pg_database where datname = ?"),
                     {postgresDatabaseName(checkedName(name))})
               .toInt() > 0;
}

// Only the sessions clients opened count: the server's own processes on the database (an
// autovacuum worker, a replication sender) come and go by themselves.
bool postgresInUse(Maintenance& m, const QString& name) {
    return m->scalar(QStringLiteral("select count(*) from pg_stat_activity where datname = ? and backend_type = "
                                    "'client backend' and pid <> pg_backend_pid()"),
                     {postgresDatabaseName(checkedName(name))})
               .toInt() > 0;
}

qint64 postgresOid(Maintenance& m, const QString& name) {
    return m->scalar(QStringLiteral("select oid from pg_database where datname = ?"), {postgresDatabaseName(name)})
        .toLongLong();
}

// Other sessions on it (a client left open) must not keep it alive. Its reading role goes
// with it.
void dropPostgres(Maintenance& m, const QString& name) {
    const qint64 oid = postgresOid(m, name);
    m->exec(QStringLiteral("DROP DATABASE %1 WITH (FORCE)").arg(quotedPostgresName(name)));
    dropReadingRole(m.connection(), oid);
}

void renamePostgres(Maintenance& m, const QString& from, const QString& to) {
    m->exec(QStringLiteral("ALTER DATABASE %1 RENAME TO %2").arg(quotedPostgresName(from), quotedPostgresName(to)));
}

QString asideName(const QString& target) { return target + QStringLiteral("_replaced"); }

// A replace that a crash cut short may have left the old content aside: it is put back
// where the set is missing (as an earlier build could leave it) and dropped where the
// set is there, whole.
void recoverPostgres(Maintenance& m, const QString& target) {
    const QString old = asideName(target);
    if (!postgresExists(m, old)) return;
    if (postgresExists(m, target)) return dropPostgres(m, old);
    renamePostgres(m, old, target);
}

// Both renames commit together, so that at every moment the set's name belongs to the
// old database or to the new one, whole. A rename fails while anyone is connected to the
// database, so the first is also the check that no client uses the set. The old content
// is dropped only once the new one holds the name; a crash before the drop leaves it
// aside, where the next replace finds and drops it.
bool replacePostgres(const ConnectionSettings& s, const QString& target, const QString& replacement) {
    Maintenance m(s);
    recoverPostgres(m, target);
    const QString old = asideName(target);
    try {
        Transaction swap(m.connection());
        renamePostgres(m, target, old);
        reach_step("set renamed aside");
        renamePostgres(m, replacement, target);
        reach_step("replacement renamed into place");
        swap.commit();
    } catch (const DbError&) {
        if (postgresInUse(m, target)) return false;
        throw;
    }
    reach_step("replacement committed");
    dropPostgres(m, old);
    return true;
}

// Writes the whole of the file `source` to the open `out`; false when that fails.
bool copyContent(const QString& source, QFile& out) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) return false;
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(1 << 20);
        if (chunk.isEmpty() || out.write(chunk) != chunk.size()) return false;
    }
    return out.flush();
}

// Only a database that no connection writes to is copied: what a connection holds in
// the write-ahead journal would be missing from the copy.
void copySqlite(const ConnectionSettings& from, const ConnectionSettings& to) {
    const QString source = sqliteDatabasePath(from.sqliteFolder, checkedName(from.database));
    const QString target = sqliteDatabasePath(to.sqliteFolder, checkedName(to.database));
    if (!QFile::exists(source)) throw DbError(QStringLiteral("database \"%1\" does not exist").arg(from.database));
    if (QFileInfo(source + QStringLiteral("-wal")).size() > 0)
        throw DbError(QStringLiteral("database \"%1\" is in use and cannot be copied").arg(from.database));
    if (QFile::exists(target)) throw DbError(QStringLiteral("database \"%1\" already exists").arg(to.database));
    if (!makePrivatePath(QFileInfo(target).absolutePath()))
        throw DbError(QStringLiteral("Cannot create the folder of %1").arg(target));
    createPrivateFile(target);
    QFile out(target);
    if (out.open(QIODevice::WriteOnly) && copyContent(source, out)) return;
    out.close();
    QFile::remove(target);
    throw DbError(QStringLiteral("Cannot copy %1 to %2").arg(source, target));
}

}  // namespace

bool databaseExists(const ConnectionSettings& settings, const QString& name) {
    if (settings.engine == Engine::Sqlite)
        return QFile::exists(sqliteDatabasePath(settings.sqliteFolder, checkedName(name)));
    Maintenance m(settings);
    return postgresExists(m, name);
}

void createDatabase(const ConnectionSettings& settings, const QString& name) {
    if (settings.engine == Engine::Sqlite) return createSqlite(settings, name);
    Maintenance m(settings);
    m->exec(QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8'").arg(quotedPostgresName(name)));
}

void copyDatabase(const ConnectionSettings& from, const ConnectionSettings& to) {
    if (to.engine == Engine::Sqlite) return copySqlite(from, to);
    if (from.host != to.host || from.port != to.port)
        throw DbError(QStringLiteral("A database can be copied only on its own server."));
    Maintenance m(to);
    // The files are copied after a checkpoint: for a database of an account set's size about
    // three times as fast as the default strategy, which writes every page through the log.
    m->exec(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2 STRATEGY FILE_COPY")
                .arg(quotedPostgresName(to.database), quotedPostgresName(from.database)));
}

bool replaceDatabase(const ConnectionSettings& settings, const QString& target, const QString& replacement) {
    if (settings.engine == Engine::Sqlite) return replaceSqlite(settings, target, replacement);
    return replacePostgres(settings, target, replacement);
}

bool anyClientConnected(const ConnectionSettings& settings, const QString& name) {
    if (settings.engine == Engine::Sqlite) {
        SqliteUsersLock users;
        return !users.acquire(sqliteDatabasePath(settings.sqliteFolder, checkedName(name)),
                              SqliteUsersLock::Mode::Exclusive);
    }
    Maintenance m(settings);
    return postgresInUse(m, name);
}

bool dropUnusedDatabase(const ConnectionSettings& settings, const QString& name) {
    if (settings.engine == Engine::Sqlite) {
        SqliteUsersLock users;
        if (!users.acquire(sqliteDatabasePath(settings.sqliteFolder, checkedName(name)),
                           SqliteUsersLock::Mode::Exclusive))
            return false;
        dropSqlite(settings, name);
        return true;
    }
    Maintenance m(settings);
    if (postgresInUse(m, name)) return false;
    const qint64 oid = postgresOid(m, name);
    try {
        // Without FORCE: a client that connected since the check makes the drop fail.
        m->exec(QStringLiteral("DROP DATABASE %1").arg(quotedPostgresName(name)));
    } catch (const DbError&) {
        if (postgresInUse(m, name)) return false;
        throw;
    }
    dropReadingRole(m.connection(), oid);
    return true;
}

void dropDatabase(const ConnectionSettings& settings, const QString& name) {
    if (settings.engine == Engine::Sqlite) return dropSqlite(settings, name);
    Maintenance m(settings);
    dropPostgres(m, name);
}

}  // namespace tl::db::server_admin
