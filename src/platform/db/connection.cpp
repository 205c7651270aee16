#include "platform/db/connection.h"

#include "platform/db/database_names.h"
#include "platform/db/engine_error_text.h"
#include "platform/db/engine_statement.h"
#include "platform/db/lru_cache.h"
#include "platform/db/sql_functions.h"
#include "platform/db/sql_log.h"
#include "platform/db/sql_text.h"
#include "platform/db/sqlite_users.h"
#include "platform/db/transaction_work.h"
#include "platform/db/value_text.h"

#include <QFileInfo>
#include <QSqlError>
#include <atomic>

namespace tl::db {

namespace {

// Parsed texts kept: enough for those that windows and procedures run again and again.
constexpr int kCachedScripts = 256;

// A statement asked of a connection not open: no connection, as one the server dropped.
DbError notOpen() {
    return DbError(QStringLiteral("The database connection is not open."), DbErrorKind::ConnectionLost, {}, {});
}

QString nextConnectionName() {
    static std::atomic<int> counter{0};
    return QStringLiteral("tl_db_%1").arg(++counter);
}

void configureSqlite(QSqlDatabase& db, const ConnectionSettings& s) {
    if (s.database.trimmed().isEmpty())
        throw DbError(QStringLiteral("没有指定要打开的数据库。"), DbErrorKind::ConnectionRefused, {}, {});
    const QString path = sqliteDatabasePath(s.sqliteFolder, s.database);
    // Opening must not create the file: only server_admin::createDatabase makes databases.
    if (!QFileInfo::exists(path))
        throw DbError(detail::sqliteMissingText(s.database, path), DbErrorKind::ConnectionRefused, {}, {});
    db.setDatabaseName(path);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(s.lockTimeoutMs));
}

void configurePostgres(QSqlDatabase& db, const ConnectionSettings& s) {
    db.setHostName(s.host);
    db.setPort(s.port);
    db.setUserName(s.user);
    db.setPassword(s.password);
    if (!s.database.isEmpty()) db.setDatabaseName(postgresDatabaseName(s.database));
    db.setConnectOptions(QStringLiteral("connect_timeout=10"));
}

ResultSet readAll(detail::EngineStatement& s) {
    ResultSet rs;
    rs.columns = s.columns();
    rs.types = s.columnTypes();
    const int n = int(rs.columns.size());
    while (s.next()) {
        // the row made at its size and its cells moved in: appending them one by one cost
        // a tenth of reading a big list
        QVariantList row(n);
        QVariant* cells = row.data();
        for (int i = 0; i < n; ++i) cells[i] = s.value(i);
        rs.rows.append(std::move(row));
    }
    return rs;
}

QVariantList patternsLiteral(QVariantList params, const QVector<int>& patternSlots) {
    for (int slot : patternSlots)
        if (params[slot].typeId() == QMetaType::QString)
            params[slot] = params[slot].toString().replace(u'\\', QLatin1String("\\\\"));
    return params;
}

// Lets go of a statement's rows and locks however its run ends.
class Finishing {
public:
    explicit Finishing(detail::EngineStatement& s) : s_(s) {}
    ~Finishing() { s_.finish(); }
    Finishing(const Finishing&) = delete;
    Finishing& operator=(const Finishing&) = delete;

private:
    detail::EngineStatement& s_;
};

// Runs `work`; a statement the engine refuses goes to the program's log on its way out.
template <typename Work>
void loggingRefusals(Work work) {
    try {
        work();
    } catch (const DbError& e) {
        logRefusedStatement(e);
        throw;
    }
}

}  // namespace

struct Connection::Caches {
    detail::LruCache<QString, std::shared_ptr<const sqltext::Script>> scripts{kCachedScripts};
    detail::LruCache<QString, StatementPtr> statements{Connection::kCachedStatements};
    QHash<QString, QHash<QString, ColumnType>> columnTypes;  // by lower-case table name
    SqliteUsersLock users;                                   // held while open on the embedded engine
};

Connection::Connection(QObject* parent)
    : QObject(parent), name_(nextConnectionName()), caches_(std::make_unique<Caches>()) {}

Connection::~Connection() { close(); }

void Connection::open(const ConnectionSettings& settings) {
    close();
    settings_ = settings;
    const bool sqlite = settings.engine == Engine::Sqlite;
    try {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(sqlite ? "QSQLITE" : "QPSQL", name_);
            // numeric columns arrive as doubles, not as the text of the number
            db.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
            sqlite ? configureSqlite(db, settings) : configurePostgres(db, settings);
            if (sqlite)
                caches_->users.acquire(db.databaseName(), SqliteUsersLock::Mode::Shared, settings.lockTimeoutMs);
        }
        open_ = true;
        startSession();
    } catch (...) {
        close();
        throw;
    }
}

// Opens the configured database and sets up the session: on SQLite the pragmas and the
// SQL functions, on PostgreSQL how long a statement waits for a lock.
void Connection::startSession() {
    {
        QSqlDatabase db = database();
        if (!db.open()) {
            const DbError e = settings_.engine == Engine::Sqlite
                                  ? DbError(QStringLiteral("不能打开数据库文件 %1。").arg(db.databaseName()),
                                            DbErrorKind::Other, {}, {}, db.lastError().text())
                                  : detail::postgresOpenError(db);
            logFailedConnection(e);
            throw e;
        }
    }
    if (settings_.engine == Engine::Postgres) {
        // A statement over a year of lines or a batch of thousands looks dear enough to the
        // server that it compiles it to machine code first, which took longer than the
        // statement (up to seconds for one that reads in under one): these statements read,
        // join and add up, and gain little from it.
        execPlain(QStringLiteral("SET jit = off"));
        // A backslash in a quoted text is itself, as every text the program writes has it (a
        // report's typed values, SqlLiteral) and as the program's reading of SQL takes it
        // (sql_text.h), whatever the server's configuration says.
        execPlain(QStringLiteral("SET standard_conforming_strings = on"));
        return execPlain(QStringLiteral("SET lock_timeout = %1").arg(settings_.lockTimeoutMs));
    }
    execPlain(QStringLiteral("PRAGMA foreign_keys = ON"));
    execPlain(QStringLiteral("PRAGMA journal_mode = WAL"));
    // the statement journals of savepoints and of RETURNING inside a transaction stay in
    // memory instead of a temporary file opened and freed each time
    execPlain(QStringLiteral("PRAGMA temp_store = MEMORY"));
    registerSqliteFunctions(*this);
}

// A PostgreSQL session that the server ended (a restart, an administrator) is opened again
// before the next action. Only between transactions: a transaction cut off must fail.
void Connection::reconnectIfLost() {
    if (settings_.engine != Engine::Postgres || detail::postgresAlive(database())) return;
    caches_->statements.clear();
    database().close();
    startSession();
}

void Connection::close() {
    if (depth_ > 0) settle(0, false);
    depth_ = 0;
    keepSqliteStatistics();
    readOnly_ = false;
    open_ = false;
    // the statements belong to the session: they go before it closes
    caches_->statements.clear();
    caches_->scripts.clear();
    caches_->columnTypes.clear();
    if (QSqlDatabase::contains(name_)) {
        QSqlDatabase::database(name_, false).close();
        QSqlDatabase::removeDatabase(name_);
    }
    // only once the session is gone may a restore replace the file
    caches_->users.release();
}

// SQLite gathers no statistics by itself, and without them it plans a big set's reports
// otherwise than they were measured (a year's batches read through the wrong index). Leaving,
// a session brings those of the tables it read up to date, each index from a sample so that
// it stays quick; a set opened only to read, or busy, keeps the ones it has.
void Connection::keepSqliteStatistics() {
    if (!open_ || settings_.engine != Engine::Sqlite) return;
    try {
        execPlain(QStringLiteral("PRAGMA analysis_limit = 400"));
        execPlain(QStringLiteral("PRAGMA optimize"));
    } catch (const DbError&) {
    }
}

bool Connection::isOpen() const { return open_; }

QSqlDatabase Connection::database() const { return QSqlDatabase::database(name_, false); }

const ColumnType* Connection::columnType(const QString& table, const QString& column) {
    const QString key = table.toLower();
    auto known = caches_->columnTypes.find(key);
    if (known == caches_->columnTypes.end()) {
        QHash<QString, ColumnType> read = readColumnTypes(*this, table);
        if (read.isEmpty()) return nullptr;  // a table made later is read then
        known = caches_->columnTypes.insert(key, std::move(read));
    }
    const auto type = known->constFind(column.toLower());
    return type == known->cend() ? nullptr : &*type;
}

std::shared_ptr<const sqltext::Script> Connection::parsed(const QString& sql) {
    if (const auto* script = caches_->scripts.find(sql)) return *script;
    return caches_->scripts.put(sql, std::make_shared<const sqltext::Script>(
                                         sqltext::parse(sql, settings_.engine, settings_.engine == Engine::Postgres)));
}

// The cached statement for the text, or, while that one is in use further up, a new one.
// On PostgreSQL a statement with values is prepared at once; one without runs as plain text
// the first time (schema scripts, seed rows and one-off texts run once) and is prepared when
// its text comes again, so that the server plans it once for the session, unless that first
// run handed over many rows (a report's list: preparesLater()). A statement planned
// each run is never prepared: it goes as plain text with its values in it, which costs no more
// round trips than an EXECUTE and is planned for those values.
Connection::StatementPtr Connection::statement(const sqltext::Statement& st) {
    if (oneStatement_ && settings_.engine == Engine::Postgres)
        return detail::preparePostgres(database(), st, detail::PostgresRun::OneStatement);
    const StatementPtr* cached = caches_->statements.find(st.text);
    if (cached && cached->use_count() == 1 && !(*cached)->preparesLater()) return *cached;
    const bool inUse = cached && cached->use_count() > 1;
    const bool prepared = !st.plannedEachRun && (!st.bindings.isEmpty() || (cached && (*cached)->preparesLater()));
    StatementPtr fresh =
        settings_.engine == Engine::Sqlite
            ? detail::prepareSqlite(detail::sqliteHandle(database()), st.text)
            : detail::preparePostgres(database(), st,
                                      prepared ? detail::PostgresRun::Prepared : detail::PostgresRun::Plain);
    return inUse ? fresh : caches_->statements.put(st.text, fresh);
}

template <typename Each>
void Connection::runStatement(const sqltext::Statement& st, const QVariantList& values, Each& each) {
    auto runOn = [&](detail::EngineStatement& s) {
        if (readOnly_ && !s.readOnly())
            throw DbError(QStringLiteral("A read transaction cannot change data: %1").arg(st.text));
        Finishing finishing(s);
        s.run(st.bindings, values);
        each(s);
    };
    // the statements prepared before a change of the schema may give other columns now
    if (settings_.engine == Engine::Postgres && st.bindings.isEmpty() && detail::changesSchema(st))
        caches_->statements.clear();
    loggingRefusals([&] {
        try {
            runOn(*statement(st));
        } catch (const DbError& e) {
            // PostgreSQL refuses a prepared statement whose table changed shape: prepare it anew
            if (!detail::isStalePlan(e)) throw;
            caches_->statements.erase(st.text);
            if (depth_ > 0) throw;
            runOn(*statement(st));
        }
    });
}

template <typename Each>
void Connection::runScript(const sqltext::Script& script, const QVariantList& params, Each each) {
    if (!open_) throw notOpen();
    if (script.slotCount != params.size())
        throw DbError(QStringLiteral("The statement takes %1 parameter values but %2 were given.")
                          .arg(script.slotCount).arg(params.size()));
    for (const QVariant& param : params) refuseNulText(param);
    if (oneStatement_ && script.statements.size() != 1)
        throw DbError(QStringLiteral("A text from outside the program runs only as exactly one statement."));
    if (depth_ == 0) reconnectIfLost();
    const QVariantList values = script.patternSlots.isEmpty() ? params : patternsLiteral(params, script.patternSlots);
    if (script.statements.size() == 1) return runStatement(script.statements[0], values, each);
    Transaction t(*this);
    for (const sqltext::Statement& st : script.statements) runStatement(st, values, each);
    t.commit();
}

void Connection::execPlain(const QString& statement) {
    auto nothing = [](detail::EngineStatement&) {};
    runStatement(sqltext::Statement{statement, {}}, {}, nothing);
}

void Connection::exec(const QString& sql, const QVariantList& params) {
    runScript(*parsed(sql), params, [](detail::EngineStatement&) {});
}

int Connection::execCount(const QString& sql, const QVariantList& params) {
    int count = 0;
    runScript(*parsed(sql), params, [&](detail::EngineStatement& s) { count += s.changes(); });
    return count;
}

QVariant Connection::scalar(const QString& sql, const QVariantList& params) {
    QVariant v;
    runScript(*parsed(sql), params, [&](detail::EngineStatement& s) { v = s.next() ? s.value(0) : QVariant(); });
    return v;
}

ResultSet Connection::select(const QString& sql, const QVariantList& params) {
    ResultSet rs;
    runScript(*parsed(sql), params, [&](detail::EngineStatement& s) { rs = readAll(s); });
    return rs;
}

PreparedStatement Connection::prepare(const QString& sql) {
    if (!open_) throw notOpen();
    auto script = parsed(sql);
    if (script->statements.size() != 1)
        throw DbError(QStringLiteral("Only one statement can be prepared: %1").arg(sql));
    loggingRefusals([&] { statement(script->statements[0]); });  // a statement the engine refuses fails here
    return PreparedStatement(*this, std::move(script));
}

void PreparedStatement::exec(const QVariantList& params) {
    c_->runScript(*script_, params, [](detail::EngineStatement&) {});
}

int PreparedStatement::execCount(const QVariantList& params) {
    int count = 0;
    c_->runScript(*script_, params, [&](detail::EngineStatement& s) { count += s.changes(); });
    return count;
}

void Connection::whenSettled(std::function<void(bool)> done) {
    if (depth_ == 0) return done(true);
    settling_.resize(depth_);
    settling_[depth_ - 1].append(std::move(done));
}

// Calls, in registration order, every callback of level `fromDepth` and deeper.
void Connection::settle(int fromDepth, bool committed) {
    QVector<std::function<void(bool)>> due;
    for (int level = fromDepth; level < settling_.size(); ++level) due += settling_[level];
    settling_.resize(qMin(int(settling_.size()), fromDepth));
    for (const auto& done : due) done(committed);
}

void Connection::begin(Access access) {
    const bool sqlite = settings_.engine == Engine::Sqlite;
    if (depth_ > 0) {
        if (readOnly_ && access == Access::Write)
            throw DbError(QStringLiteral("A write transaction cannot start inside a read transaction."));
        execPlain(QStringLiteral("SAVEPOINT tl_sp%1").arg(depth_));
    } else if (access == Access::Write) {
        reconnectIfLost();
        execPlain(sqlite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
    } else {
        reconnectIfLost();
        // one snapshot for every read, and no lock: SQLite's deferred BEGIN takes none
        execPlain(sqlite ? QStringLiteral("BEGIN")
                         : QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY"));
        readOnly_ = true;
    }
    ++depth_;
}

void Connection::commit() {
    if (depth_ == 0) throw DbError(QStringLiteral("No transaction is active."));
    if (transaction_work::onlyRollback(*this)) {
        rollback();
        throw DbError(QStringLiteral("A failed call left part of its work in the transaction, which was rolled back."));
    }
    if (depth_ == 1) {
        try {
            transaction_work::finish(*this);
        } catch (...) {
            rollback();
            throw;
        }
    }
    --depth_;
    if (depth_ > 0) {
        execPlain(QStringLiteral("RELEASE SAVEPOINT tl_sp%1").arg(depth_));
        // the released level's outcome is now its parent's
        if (settling_.size() > depth_) {
            settling_[depth_ - 1] += settling_[depth_];
            settling_.resize(depth_);
        }
        return;
    }
    readOnly_ = false;
    try {
        execPlain(QStringLiteral("COMMIT"));
    } catch (const DbError&) {
        try { execPlain(QStringLiteral("ROLLBACK")); } catch (const DbError&) {}
        settle(0, false);
        throw;
    }
    settle(0, true);
}

void Connection::rollback() {
    if (depth_ == 0) return;
    --depth_;
    settle(depth_, false);
    if (depth_ == 0) {
        readOnly_ = false;
        execPlain(QStringLiteral("ROLLBACK"));
        return;
    }
    execPlain(QStringLiteral("ROLLBACK TO SAVEPOINT tl_sp%1").arg(depth_));
    execPlain(QStringLiteral("RELEASE SAVEPOINT tl_sp%1").arg(depth_));
}

}  // namespace tl::db
