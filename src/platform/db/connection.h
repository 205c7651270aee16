#pragma once
#include "platform/db/column_types.h"
#include "platform/db/engine.h"
#include "platform/db/error.h"
#include "platform/db/result_set.h"

#include <QObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>
#include <utility>

namespace tl::db {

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
    // How long a statement waits for another client's lock before it fails.
    int lockTimeoutMs = 10000;
    // How long a call (procedures.h) keeps starting again while another client's
    // transaction holds the lock it needs, before it gives up with a Chinese message.
    int lockRetryLimitMs = 120000;

    static ConnectionSettings fromServerText(const QString& server, const QString& user,
                                             const QString& password, const QString& database,
                                             const QString& defaultSqliteFolder);
};

// Whether a transaction may write. A read transaction takes no lock on SQLite: other
// clients keep saving while it reads one snapshot. A write inside it is refused.
enum class Access { Write, Read };

class PreparedStatement;
namespace detail {
class EngineStatement;
}
namespace sqltext {
struct Script;
struct Statement;
}

// One database connection (the stand-in for an ADO connection). Opening registers the
// portable SQL functions on it. Transactions nest: only the outermost level commits;
// an inner level is a savepoint, so rolling it back undoes that level's work only and
// leaves the outer transaction usable (on PostgreSQL too, after a failed statement).
// On PostgreSQL every LIKE matches without regard to letter case, as on SQLite.
// Statements are parsed and prepared once per connection and kept (the most recently
// used kCachedStatements), so running the same SQL text again costs only the engine's work;
// on PostgreSQL as named prepared statements, a statement without values from its second
// run on. The server plans one with values for the values of its first runs and then once for
// any values, unless that plan is costed worse. A statement that binds a list of values
// (`cast(? as text[])`) is planned for the values of each run, its values written into its
// text: a plan for any values cannot know how long the list is. A change of
// the schema on the connection lets go of them; a statement that a change elsewhere made
// stale is prepared again. When a
// PostgreSQL server has gone away, the next action outside a transaction connects again.
class Connection : public QObject {
    Q_OBJECT
public:
    // Enough for the statements that windows and procedures run again and again; report SQL
    // with literal filters passes through the least recently used places.
    static constexpr int kCachedStatements = 128;

    explicit Connection(QObject* parent = nullptr);
    ~Connection() override;

    void open(const ConnectionSettings& settings);  // DbError with the driver's text
    void close();
    bool isOpen() const;
    Engine engine() const { return settings_.engine; }
    const ConnectionSettings& settings() const { return settings_; }
    QSqlDatabase database() const;

    // The declared type of a column (nullptr when the table or the column does not exist),
    // read from the engine's catalog once per table and connection (a table made
    // later in the session is read when it exists; a column added later is not checked).
    const ColumnType* columnType(const QString& table, const QString& column);

    // Runs one statement, or several separated by ';' (outside quotes) inside one
    // transaction. Positional '?' or named ':name' parameters bind in order.
    void exec(const QString& sql, const QVariantList& params = {});
    // Runs one statement and returns the number of rows it changed.
    int execCount(const QString& sql, const QVariantList& params = {});
    // First column of the first row, or a null QVariant when there is no row.
    QVariant scalar(const QString& sql, const QVariantList& params = {});
    // Every row of the (last) statement, held on the client.
    ResultSet select(const QString& sql, const QVariantList& params = {});
    // One statement held ready to run once per row, for writers of many rows.
    PreparedStatement prepare(const QString& sql);

    // The outermost begin() of a write transaction takes the write lock at once on SQLite
    // (BEGIN IMMEDIATE), so two clients numbering documents wait for each other instead of
    // failing mid-way. A write level inside a read transaction is refused.
    void begin(Access access = Access::Write);
    void commit();
    void rollback();
    bool inTransaction() const { return depth_ > 0; }
    bool inReadTransaction() const { return readOnly_; }

    // While on, every text runs as exactly one statement or not at all, as a text from outside
    // the program must (platform/db/read_only_query.h): one the program reads as more is
    // refused, and on PostgreSQL, whose driver runs every statement of a text it sends, the
    // server first parses each text as it will go, its values written in, and refuses more than
    // one. Such a text is never prepared or kept. Gives back whether it was on.
    bool holdToOneStatement(bool on) { return std::exchange(oneStatement_, on); }

    // Runs `done(true)` once the work of the current transaction level is committed by
    // the outermost commit, or `done(false)` once it is rolled back (by its own level or
    // any level around it). Outside a transaction it runs `done(true)` at once. Lets a
    // client keep state that a save changed (pending rows, keys the server gave) until
    // the outcome is final.
    void whenSettled(std::function<void(bool committed)> done);

private:
    friend class PreparedStatement;
    struct Caches;
    using StatementPtr = std::shared_ptr<detail::EngineStatement>;

    void startSession();
    void keepSqliteStatistics();
    void reconnectIfLost();
    std::shared_ptr<const sqltext::Script> parsed(const QString& sql);
    StatementPtr statement(const sqltext::Statement& st);
    template <typename Each>
    void runScript(const sqltext::Script& script, const QVariantList& params, Each each);
    template <typename Each>
    void runStatement(const sqltext::Statement& st, const QVariantList& values, Each& each);
    void execPlain(const QString& statement);

    void settle(int fromDepth, bool committed);

    ConnectionSettings settings_;
    QString name_;
    std::unique_ptr<Caches> caches_;
    bool open_ = false;
    int depth_ = 0;
    bool readOnly_ = false;  // the outermost transaction is a read transaction
    bool oneStatement_ = false;
    // Outcome callbacks by the transaction level that registered them (index = depth - 1).
    QVector<QVector<std::function<void(bool)>>> settling_;
};

// One statement of a Connection, parsed and prepared once: exec() runs it with one
// row's values at the engine's own cost. Valid while its connection stays open.
class PreparedStatement {
public:
    void exec(const QVariantList& params);
    int execCount(const QVariantList& params);  // rows the run changed

private:
    friend class Connection;
    PreparedStatement(Connection& c, std::shared_ptr<const sqltext::Script> script)
        : c_(&c), script_(std::move(script)) {}
    Connection* c_;
    std::shared_ptr<const sqltext::Script> script_;
};

// All-or-nothing scope: rolls back unless commit() was called.
class Transaction {
public:
    explicit Transaction(Connection& c, Access access = Access::Write) : c_(c) { c_.begin(access); }
    ~Transaction() { if (!done_) try { c_.rollback(); } catch (...) {} }
    void commit() { done_ = true; c_.commit(); }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

private:
    Connection& c_;
    bool done_ = false;
};

// Creating, copying and dropping whole databases (catalog, account sets) on the engine
// that `settings` names; `settings.database` is ignored where a name is given.
namespace server_admin {
bool databaseExists(const ConnectionSettings& settings, const QString& name);
void createDatabase(const ConnectionSettings& settings, const QString& name);
void dropDatabase(const ConnectionSettings& settings, const QString& name);
// Makes the new database `to.database` a copy of `from.database`, which no connection
// may have open: on PostgreSQL on their one server, on SQLite a file readable by its
// owner only (the folders may differ). Raises DbError and leaves nothing when it cannot.
void copyDatabase(const ConnectionSettings& from, const ConnectionSettings& to);
}  // namespace server_admin

}  // namespace tl::db
