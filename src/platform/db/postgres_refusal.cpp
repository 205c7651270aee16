/*
 * Turns a failed statement's libpq result into a DbError. readRefusal copies the server's fields
 * into strings, postgresKind sorts the SQLSTATE into a kind, and postgresError picks the
 * operator's text from both, keeping the SQLSTATE and the statement with it.
 */
#include "platform/db/postgres_refusal.h"

#include "platform/db/engine_error_text.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <libpq-fe.h>

namespace tl::db::detail {

namespace {

QString field(const PGresult* result, int code) {
    // libpq returns null for a field the server did not send, which becomes an empty string here.
    return result ? QString::fromUtf8(PQresultErrorField(result, code)) : QString();
}

// A COPY names the column of the row it refused in its context.
QString copiedColumn(const QString& context) {
    static const QRegularExpression column(QStringLiteral("^COPY [^,]+, line \\d+, column ([^:\\s]+)"));
    return column.match(context).captured(1);
}

}  // namespace

PostgresRefusal readRefusal(const pg_result* result) {
    PostgresRefusal r{field(result, PG_DIAG_SQLSTATE), field(result, PG_DIAG_MESSAGE_PRIMARY),
                      field(result, PG_DIAG_MESSAGE_DETAIL), field(result, PG_DIAG_COLUMN_NAME)};
    if (r.column.isEmpty()) r.column = copiedColumn(field(result, PG_DIAG_CONTEXT));
    return r;
}

DbErrorKind postgresKind(const QString& sqlState, bool sessionLost) {
    static const QStringList ended{"57P01", "57P02", "57P03"};  // the server shut down or restarts
    // Tested first, so a lost session is reported as such whatever SQLSTATE came with it; class 08
    // holds the connection exceptions.
    if (sessionLost || sqlState.startsWith(QLatin1String("08")) || ended.contains(sqlState))
        return DbErrorKind::ConnectionLost;
    if (sqlState == u"23505") return DbErrorKind::DuplicateKey;
    if (sqlState == u"40001") return DbErrorKind::SerializationFailure;
    if (sqlState == u"40P01") return DbErrorKind::Deadlock;
    if (sqlState == u"55P03") return DbErrorKind::LockTimeout;
    return DbErrorKind::Other;
}

QString postgresServer(const QSqlDatabase& db) {
    // Qt gives -1 for a port that was not set; the host then stands alone.
    return db.port() > 0 ? db.hostName() + u':' + QString::number(db.port()) : db.hostName();
}

DbError postgresError(const PostgresRefusal& r, const QString& driverText, const QString& statement, bool sessionLost,
                      const QString& server) {
    const DbErrorKind kind = postgresKind(r.state, sessionLost);
    if (kind == DbErrorKind::ConnectionLost)
        return DbError(connectionLostText(server), kind, r.state, statement, driverText.trimmed());
    // A text found by the state alone wins over one about the refused value; the driver's own text
    // is the last resort.
    if (const QString cause = postgresCauseText(r.state); !cause.isEmpty())
        return DbError(cause, kind, r.state, statement, driverText);
    if (const QString value = postgresValueText(r.state, r.message, r.detail, r.column); !value.isEmpty())
        return DbError(value, kind, r.state, statement, postgresMessageForLog(r.state, r.message));
    return DbError(driverText, kind, r.state, statement);
}

}  // namespace tl::db::detail
