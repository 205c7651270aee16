/*
 * Wraps one libpq connection, opened by the constructor and closed by the destructor. Statements
 * go out as text, and their results end in check, which frees them and turns a failure into an
 * exception carrying the connection's message. Rows are therefore copied out before check is
 * called.
 */
#include "libpq_session.h"

#include "platform/db/database_names.h"

#include <stdexcept>

namespace bench {

LibpqSession::LibpqSession(const tl::db::ConnectionSettings& s) {
    // Named locals keep the bytes alive while the pointer array below refers to them.
    const QByteArray host = s.host.toUtf8(), port = QByteArray::number(s.port), user = s.user.toUtf8(),
                     password = s.password.toUtf8(), db = tl::db::postgresDatabaseName(s.database).toUtf8();
    // without compiling statements to machine code, as the program's sessions run
    const char* keys[] = {"host", "port", "user", "password", "dbname", "options", nullptr};
    const char* values[] = {host.constData(), port.constData(), user.constData(), password.constData(),
                            db.constData(), "-c jit=off", nullptr};
    conn_ = PQconnectdbParams(keys, values, 0);
    if (PQstatus(conn_) != CONNECTION_OK) {
        // PQfinish frees the message, so it is copied first. The destructor doesn't run when a
        // constructor throws, hence the explicit close.
        const std::string why = PQerrorMessage(conn_);
        PQfinish(conn_);
        throw std::runtime_error(why);
    }
}

LibpqSession::~LibpqSession() { PQfinish(conn_); }

void LibpqSession::exec(const QByteArray& sql, const std::vector<QByteArray>& params) {
    std::vector<const char*> texts;
    texts.reserve(params.size());
    for (const QByteArray& p : params) texts.push_back(p.constData());
    // The null type array leaves the server to infer each parameter's type.
    check(PQexecParams(conn_, sql.constData(), int(texts.size()), nullptr, texts.data(), nullptr, nullptr, 0));
}

std::vector<PgRow> LibpqSession::rows(const QByteArray& sql) {
    PGresult* r = PQexec(conn_, sql.constData());
    std::vector<PgRow> out;
    const int n = PQntuples(r), columns = PQnfields(r);
    out.reserve(n);
    for (int i = 0; i < n; ++i) {
        PgRow row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c)
            row.push_back(PQgetisnull(r, i, c) ? PgCell{} : PgCell{QByteArray(PQgetvalue(r, i, c), PQgetlength(r, i, c))});
        out.push_back(std::move(row));
    }
    check(r);
    return out;
}

void LibpqSession::copy(const QByteArray& sql, const QByteArray& data) {
    PGresult* started = PQexec(conn_, sql.constData());
    // Any other status, even a successful ordinary command, means the server isn't waiting for
    // rows.
    const bool copying = PQresultStatus(started) == PGRES_COPY_IN;
    PQclear(started);
    if (!copying) fail();
    if (PQputCopyData(conn_, data.constData(), int(data.size())) != 1 || PQputCopyEnd(conn_, nullptr) != 1) fail();
    // The first result after the end marker tells whether the COPY succeeded. Reading on until
    // null is what lets the connection accept its next command.
    check(PQgetResult(conn_));
    while (PGresult* more = PQgetResult(conn_)) check(more);
}

void LibpqSession::check(PGresult* r) const {
    const ExecStatusType status = PQresultStatus(r);
    // Clearing before the throw avoids a leak; fail reads its message from the connection, not
    // from `r`.
    PQclear(r);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) fail();
}

void LibpqSession::fail() const { throw std::runtime_error(PQerrorMessage(conn_)); }

}  // namespace bench
