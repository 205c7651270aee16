// The PostgreSQL side of table_copy.h: COPY on the driver's session, in the caller's
// transaction.
#include "platform/db/table_copy_engines.h"

#include "platform/db/postgres_refusal.h"

#include <QSqlDriver>
#include <libpq-fe.h>
#include <optional>

namespace tl::db::detail {

namespace {

PGconn* session(Connection& c) {
    const QVariant handle = c.database().driver()->handle();
    PGconn* conn = handle.isValid() ? *static_cast<PGconn* const*>(handle.constData()) : nullptr;
    if (!conn) throw DbError(QStringLiteral("The PostgreSQL connection has no session."));
    return conn;
}

QString server_of(PGconn* conn) { return QString::fromUtf8(PQhost(conn)) + u':' + QString::fromUtf8(PQport(conn)); }

// `refusal`: the fields of the server's result that refused, where there was one.
DbError copy_error(PGconn* conn, const QByteArray& statement, const PostgresRefusal& refusal = {}) {
    return postgresError(refusal, QString::fromUtf8(PQerrorMessage(conn)).trimmed(), QString::fromUtf8(statement),
                         PQstatus(conn) == CONNECTION_BAD, server_of(conn));
}

// Runs `sql` and expects the server to answer with `status`.
void expect(PGconn* conn, const QByteArray& sql, ExecStatusType status) {
    PGresult* r = PQexec(conn, sql.constData());
    const bool ok = PQresultStatus(r) == status;
    const PostgresRefusal refusal = ok ? PostgresRefusal{} : readRefusal(r);
    PQclear(r);
    if (!ok) throw copy_error(conn, sql, refusal);
}

// Takes the results the COPY left: the first refusal among them, if any.
std::optional<PostgresRefusal> finish_results(PGconn* conn) {
    std::optional<PostgresRefusal> refused;
    while (PGresult* r = PQgetResult(conn)) {
        if (!refused && PQresultStatus(r) != PGRES_COMMAND_OK) refused = readRefusal(r);
        PQclear(r);
    }
    return refused;
}

}  // namespace

quint64 postgres_copy_out(Connection& c, const QByteArray& copy, const RowChunkSink& sink) {
    PGconn* conn = session(c);
    // Dates as "yyyy-MM-dd hh:mm:ss", whatever the server's default.
    expect(conn, "set local datestyle = 'ISO, YMD'", PGRES_COMMAND_OK);
    expect(conn, copy, PGRES_COPY_OUT);
    QByteArray chunk;
    chunk.reserve(kChunkBytes + 4096);
    quint64 rows = 0, pending = 0;
    char* line = nullptr;
    int size;
    while ((size = PQgetCopyData(conn, &line, 0)) > 0) {
        chunk.append(line, size);
        PQfreemem(line);
        ++rows;
        if (++pending, chunk.size() >= kChunkBytes) {
            sink(chunk, pending);
            chunk.resize(0);
            pending = 0;
        }
    }
    if (size == -2) throw copy_error(conn, copy);
    if (const auto refused = finish_results(conn)) throw copy_error(conn, copy, *refused);
    if (pending > 0) sink(chunk, pending);
    return rows;
}

class PostgresLoader final : public RowLoader::Engine {
public:
    PostgresLoader(Connection& c, const QByteArray& copy) : conn_(session(c)), copy_(copy) {
        expect(conn_, copy_, PGRES_COPY_IN);
    }
    // A load given up midway ends its COPY, so that the transaction can roll back.
    ~PostgresLoader() override {
        if (open_ && PQputCopyEnd(conn_, "given up") == 1) finish_results(conn_);
    }

    void add(const char* rows, qsizetype size) override {
        if (PQputCopyData(conn_, rows, int(size)) != 1) throw copy_error(conn_, copy_);
    }
    void finish() override {
        open_ = false;
        if (PQputCopyEnd(conn_, nullptr) != 1) throw copy_error(conn_, copy_);
        if (const auto refused = finish_results(conn_)) throw copy_error(conn_, copy_, *refused);
    }

private:
    PGconn* conn_;
    QByteArray copy_;
    bool open_ = true;
};

std::unique_ptr<RowLoader::Engine> postgres_loader(Connection& c, const QByteArray& copy) {
    return std::make_unique<PostgresLoader>(c, copy);
}

}  // namespace tl::db::detail
