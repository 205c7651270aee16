#pragma once
#include "platform/db/error.h"
#include "platform/db/result_set.h"

#include <QObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <QVector>
#include <functional>

namespace tl::db {

enum class Engine { Sqlite, Postgres };

// Where a connection goes. Built from config.ini's `server`: "sqlite" (any case) or
// "sqlite:<folder>" selects the embedded engine with one file per database; anything
// else is a PostgreSQL host, optionally "host:port".
struct ConnectionSettings {
    Engine engine = Engine::Sqlite;
    QString sqliteFolder;  // folder holding <database>.db
    QString host;
    int port = 5432;
    QString user;
    QString password;
    QString database;  // may be empty: the connection is then attempted without one

    static ConnectionSettings fromServerText(const QString& server, const QString& user,
                                             const QString& password, const QString& database,
                                             const QString& defaultSqliteFolder);
};

// One database connection (the stand-in for an ADO connection). Opening registers the
// portable SQL functions on it. Transactions nest: only the outermost level commits;
// an inner level is a savepoint, so rolling it back undoes that level's work only and
// leaves the outer transaction usable (on PostgreSQL too, after a failed statement).
// On PostgreSQL every LIKE matches without regard to letter case, as on SQLite.
class Connection : public QObject {
    Q_OBJECT
public:
    explicit Connection(QObject* parent = nullptr);
    ~Connection() override;

    void open(const ConnectionSettings& settings);  // DbError with the driver's text
    void close();
    bool isOpen() const;
    Engine engine() const { return settings_.engine; }
    const ConnectionSettings& settings() const { return settings_; }
    QSqlDatabase database() const;

    // Runs one statement, or several separated by ';' (outside quotes) inside one
    // transaction. Positional '?' or named ':name' parameters bind in order.
    void exec(const QString& sql, const QVariantList& params = {});
    // Runs one statement and returns the number of rows it changed.
    int execCount(const QString& sql, const QVariantList& params = {});
    // First column of the first row, or a null QVariant when there is no row.
    QVariant scalar(const QString& sql, const QVariantList& params = {});
    // Every row of the (last) statement, held on the client.
    ResultSet select(const QString& sql, const QVariantList& params = {});

    // The outermost begin() takes the write lock at once on SQLite (BEGIN IMMEDIATE), so
    // two clients numbering documents wait for each other instead of failing mid-way.
    void begin();
    void commit();
    void rollback();
    bool inTransaction() const { return depth_ > 0; }

    // Runs `done(true)` once the work of the current transaction level is committed by
    // the outermost commit, or `done(false)` once it is rolled back (by its own level or
    // any level around it). Outside a transaction it runs `done(true)` at once. Lets a
    // client keep state that a save changed (pending rows, keys the server gave) until
    // the outcome is final.
    void whenSettled(std::function<void(bool committed)> done);

private:
    QSqlQuery run(const QString& statement, const QVector<int>& bindings, const QVariantList& params);
    template <typename Each>
    void runAll(const QString& sql, const QVariantList& params, Each each);
    void execPlain(const QString& statement);

    void settle(int fromDepth, bool committed);

    ConnectionSettings settings_;
    QString name_;
    int depth_ = 0;
    // Outcome callbacks by the transaction level that registered them (index = depth - 1).
    QVector<QVector<std::function<void(bool)>>> settling_;
};

// All-or-nothing scope: rolls back unless commit() was called.
class Transaction {
public:
    explicit Transaction(Connection& c) : c_(c) { c_.begin(); }
    ~Transaction() { if (!done_) try { c_.rollback(); } catch (...) {} }
    void commit() { done_ = true; c_.commit(); }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

private:
    Connection& c_;
    bool done_ = false;
};

// Creating and dropping whole databases (catalog, account sets) on the engine that
// `settings` names; `settings.database` is ignored.
namespace server_admin {
bool databaseExists(const ConnectionSettings& settings, const QString& name);
void createDatabase(const ConnectionSettings& settings, const QString& name);
void dropDatabase(const ConnectionSettings& settings, const QString& name);
}  // namespace server_admin

}  // namespace tl::db
