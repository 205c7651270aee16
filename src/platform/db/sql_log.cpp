#include "platform/db/sql_log.h"

namespace tl::db {

Q_LOGGING_CATEGORY(sqlLog, "tl.db.sql")

void logRefusedStatement(const DbError& e) {
    if (e.statement().isEmpty()) return;
    // an engine text that the operator was told in other words names a cause, not values
    const QString cause = e.engineText().isEmpty() ? QString() : QStringLiteral(" (%1)").arg(e.engineText());
    qCWarning(sqlLog).noquote() << QStringLiteral("refused (%1): %2%3").arg(e.engineCode(), e.statement(), cause);
}

void logFailedConnection(const DbError& e) {
    qCWarning(sqlLog).noquote()
        << QStringLiteral("not connected: %1").arg(e.engineText().isEmpty() ? e.text() : e.engineText());
}

}  // namespace tl::db
