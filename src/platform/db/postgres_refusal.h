#pragma once
// A PostgreSQL server's refusal as the layer hands it on: its kind, and the operator's text
// in Chinese where engine_error_text.h has words for it, the server's kept for the log.
#include "platform/db/error.h"

struct pg_result;
class QSqlDatabase;

namespace tl::db::detail {

// What the server said, field by field.
struct PostgresRefusal {
    QString state;    // SQLSTATE
    QString message;  // the primary message
    QString detail;
    // The column the refusal is about, where the server names it: an empty required column,
    // or a row of a COPY ("COPY t, line 3, column name: …"). A caller that knows it
    // otherwise (refused_column.h) fills it in.
    QString column;
};
// The fields of libpq's result of the refused statement; all empty without one.
PostgresRefusal readRefusal(const pg_result* result);

DbErrorKind postgresKind(const QString& sqlState, bool sessionLost);
// "host:port" of the server `db` connects to.
QString postgresServer(const QSqlDatabase& db);

// The refusal of `statement`; `driverText` the driver's whole text, which the operator reads
// where nothing better is known; `server` as postgresServer gives it.
DbError postgresError(const PostgresRefusal& refusal, const QString& driverText, const QString& statement,
                      bool sessionLost, const QString& server);

}  // namespace tl::db::detail
