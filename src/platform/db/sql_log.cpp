#include "platform/db/sql_log.h"

namespace tl::db {

Q_LOGGING_CATEGORY(sqlLog, "tl.db.sql")

void logRefusedStatement(const DbError& e) {
    if (e.statement().isEmpty()) return;
    qCWarning(sqlLog).noquote() << QStringLiteral("refused (%1): %2").arg(e.engineCode(), e.statement());
}

}  // namespace tl::db
