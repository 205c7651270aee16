#include "platform/db/connection.h"

#include "platform/db/database_names.h"
#include "platform/db/sql_functions.h"
#include "platform/db/sql_text.h"
#include "platform/db/value_text.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlRecord>
#include <atomic>

namespace tl::db {

namespace {

QString nextConnectionName() {
    static std::atomic<int> counter{0};
    return QStringLiteral("tl_db_%1").arg(++counter);
}

void configureSqlite(QSqlDatabase& db, const ConnectionSettings& s) {
    if (s.database.trimmed().isEmpty())
        throw DbError(QStringLiteral("No database name was given for the embedded engine."));
    const QString path = sqliteDatabasePath(s.sqliteFolder, s.database);
    // Opening must not create the file: only server_admin::createDatabase makes databases.
    if (!QFileInfo::exists(path))
        throw DbError(QStringLiteral("database \"%1\" does not exist (%2)").arg(s.database, path));
    db.setDatabaseName(path);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
}

void configurePostgres(QSqlDatabase& db, const ConnectionSettings& s) {
    db.setHostName(s.host);
    db.setPort(s.port);
    db.setUserName(s.user);
    db.setPassword(s.password);
    if (!s.database.isEmpty()) db.setDatabaseName(postgresDatabaseName(s.database));
    db.setConnectOptions(QStringLiteral("connect_timeout=10"));
}

ResultSet readAll(QSqlQuery& q) {
    ResultSet rs;
    const QSqlRecord rec = q.record();
    const int n = rec.count();
    for (int i = 0; i < n; ++i) rs.columns << rec.fieldName(i);
    while (q.next()) {
        QVariantList row;
        row.reserve(n);
        for (int i = 0; i < n; ++i) row.append(q.value(i));
        rs.rows.append(std::move(row));
    }
    return rs;
}

}  // namespace

Connection::Connection(QObject* parent) : QObject(parent), name_(nextConnectionName()) {}

Connection::~Connection() { close(); }

void Connection::open(const ConnectionSettings& settings) {
    close();
    settings_ = settings;
    const bool sqlite = settings.engine == Engine::Sqlite;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(sqlite ? "QSQLITE" : "QPSQL", name_);
        // numeric columns arrive as doubles, not as the text of the number
        db.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
        try {
            sqlite ? configureSqlite(db, settings) : configurePostgres(db, settings);
            if (!db.open()) throw DbError(db.lastError().text());
        } catch (...) {
            db = QSqlDatabase();
            close();
            throw;
        }
    }
    if (!sqlite) return;
    execPlain(QStringLiteral("PRAGMA foreign_keys = ON"));
    execPlain(QStringLiteral("PRAGMA journal_mode = WAL"));
    registerSqliteFunctions(*this);
}

void Connection::close() {
    if (depth_ > 0) settle(0, false);
    depth_ = 0;
    if (!QSqlDatabase::contains(name_)) return;
    QSqlDatabase::database(name_, false).close();
    QSqlDatabase::removeDatabase(name_);
}

bool Connection::isOpen() const {
    return QSqlDatabase::contains(name_) && QSqlDatabase::database(name_, false).isOpen();
}

QSqlDatabase Connection::database() const { return QSqlDatabase::database(name_, false); }

namespace {

QVariantList patternsLiteral(QVariantList params, const QVector<int>& patternSlots) {
    for (int slot : patternSlots)
        if (params[slot].typeId() == QMetaType::QString)
            params[slot] = params[slot].toString().replace(u'\\', QLatin1String("\\\\"));
    return params;
}

}  // namespace

QSqlQuery Connection::run(const QString& statement, const QVector<int>& bindings, const QVariantList& params) {
    QSqlQuery q(database());
    // SQLite would otherwise keep a second copy of every row; PostgreSQL's forward-only
    // mode fetches row by row from the server, which costs far more than it saves.
    q.setForwardOnly(settings_.engine == Engine::Sqlite);
    bool ok = false;
    if (bindings.isEmpty()) {
        ok = q.exec(statement);
    } else if (q.prepare(statement)) {
        for (int slot : bindings) q.addBindValue(bindable(params.at(slot)));
        ok = q.exec();
    }
    if (!ok) throw DbError(q.lastError().text());
    return q;
}

template <typename Each>
void Connection::runAll(const QString& sql, const QVariantList& params, Each each) {
    if (!isOpen()) throw DbError(QStringLiteral("The database connection is not open."));
    const sqltext::Script script = sqltext::parse(sql, settings_.engine == Engine::Postgres);
    if (script.slotCount != params.size())
        throw DbError(QStringLiteral("The statement takes %1 parameter values but %2 were given.")
                          .arg(script.slotCount).arg(params.size()));
    const QVariantList values = script.patternSlots.isEmpty() ? params : patternsLiteral(params, script.patternSlots);
    if (script.statements.size() == 1) {
        QSqlQuery q = run(script.statements[0].text, script.statements[0].bindings, values);
        each(q);
        return;
    }
    Transaction t(*this);
    for (const sqltext::Statement& st : script.statements) {
        QSqlQuery q = run(st.text, st.bindings, values);
        each(q);
    }
    t.commit();
}

void Connection::execPlain(const QString& statement) { run(statement, {}, {}); }

void Connection::exec(const QString& sql, const QVariantList& params) {
    runAll(sql, params, [](QSqlQuery&) {});
}

int Connection::execCount(const QString& sql, const QVariantList& params) {
    int count = 0;
    runAll(sql, params, [&](QSqlQuery& q) { count += qMax(0, q.numRowsAffected()); });
    return count;
}

QVariant Connection::scalar(const QString& sql, const QVariantList& params) {
    QVariant v;
    runAll(sql, params, [&](QSqlQuery& q) { v = q.next() ? q.value(0) : QVariant(); });
    return v;
}

ResultSet Connection::select(const QString& sql, const QVariantList& params) {
    ResultSet rs;
    runAll(sql, params, [&](QSqlQuery& q) { rs = readAll(q); });
    return rs;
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

void Connection::begin() {
    if (depth_ == 0)
        execPlain(settings_.engine == Engine::Sqlite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
    else
        execPlain(QStringLiteral("SAVEPOINT tl_sp%1").arg(depth_));
    ++depth_;
}

void Connection::commit() {
    if (depth_ == 0) throw DbError(QStringLiteral("No transaction is active."));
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
        execPlain(QStringLiteral("ROLLBACK"));
        return;
    }
    execPlain(QStringLiteral("ROLLBACK TO SAVEPOINT tl_sp%1").arg(depth_));
    execPlain(QStringLiteral("RELEASE SAVEPOINT tl_sp%1").arg(depth_));
}

}  // namespace tl::db
