#pragma once
#include "platform/db/column_types.h"
#include "platform/db/error.h"

#include <QSqlDatabase>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <memory>

struct sqlite3;

namespace tl::db::sqltext {
struct Statement;
}

// The connection's way to each engine: one statement prepared once on the engine's
// handle and run again and again with new values. SQLite runs on the driver's sqlite3
// handle directly; PostgreSQL through the driver's prepared queries.
namespace tl::db::detail {

class EngineStatement {
public:
    explicit EngineStatement(const QString& text) : text_(text) {}
    virtual ~EngineStatement() = default;
    EngineStatement(const EngineStatement&) = delete;
    EngineStatement& operator=(const EngineStatement&) = delete;

    const QString& text() const { return text_; }
    // True for a statement run as plain text that could be prepared: it is, when it comes again.
    virtual bool preparesLater() const { return false; }
    // False when running it would change the database. PostgreSQL answers true and leaves
    // the refusal to the server: a read transaction is READ ONLY there.
    virtual bool readOnly() const = 0;
    // Runs it with `values[bindings[k]]` for its k-th '?'; DbError with the engine's code
    // and this statement's text when the engine refuses.
    virtual void run(const QVector<int>& bindings, const QVariantList& values) = 0;
    virtual int changes() const = 0;  // rows the run inserted, updated or deleted
    virtual QStringList columns() const = 0;
    // What each result column holds, as far as the engine declares it (Kind::Other where not).
    virtual QVector<ColumnType> columnTypes() const = 0;
    virtual bool next() = 0;
    virtual QVariant value(int column) const = 0;
    // Lets go of the rows and of what reading them holds on the engine.
    virtual void finish() = 0;

private:
    QString text_;
};

// Null as the drivers bind it: also a null text or byte array.
inline bool isNullValue(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return true;
    if (v.typeId() == QMetaType::QString) return static_cast<const QString*>(v.constData())->isNull();
    if (v.typeId() == QMetaType::QByteArray) return static_cast<const QByteArray*>(v.constData())->isNull();
    return false;
}

std::unique_ptr<EngineStatement> prepareSqlite(sqlite3* db, const QString& text);

// How a PostgreSQL statement goes to the server.
enum class PostgresRun {
    // A named statement prepared on the server once and then executed.
    Prepared,
    // The text as it is each time, which every kind of statement allows, with its values
    // written into it as the driver writes them into an EXECUTE; the server plans it for them
    // each run. The driver sends it by the simple protocol, which runs every statement a text
    // holds.
    Plain,
    // As Plain, once the server has parsed that very text as exactly one statement (libpq's
    // PQprepare on the driver's session, which takes one statement at most), running nothing
    // of it: for text from outside the program, whose ';' the program's reading may miss.
    OneStatement,
};
std::unique_ptr<EngineStatement> preparePostgres(const QSqlDatabase& db, const sqltext::Statement& st, PostgresRun run);
// Whether PostgreSQL can prepare the statement (a query or a change of rows, not a command).
bool preparable(const sqltext::Statement& st);
// Whether the statement changes the shape of the schema (create, alter, drop), which may
// change what a prepared statement would give.
bool changesSchema(const sqltext::Statement& st);

sqlite3* sqliteHandle(const QSqlDatabase& db);
// SQLite's refusal of `statement` on `db`, as its last call left it.
DbError sqliteError(sqlite3* db, const QString& statement);
// False once the server has closed the session (restarted, or the session was ended).
// Reads only what has already arrived, so it never waits.
bool postgresAlive(const QSqlDatabase& db);
// Why `db` did not open, in Chinese: a server that refused the login or the database is
// ConnectionRefused, one that could not be reached (or any other failure) a lost connection.
DbError postgresOpenError(const QSqlDatabase& db);
// A server-side prepared statement whose result columns changed under it (the table was
// altered), or that the session no longer has (DEALLOCATE ALL, DISCARD ALL): preparing it
// again makes it run.
bool isStalePlan(const DbError& e);

}  // namespace tl::db::detail
