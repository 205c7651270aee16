#include "platform/db/read_only_query.h"

#include "platform/db/reading_role.h"
#include "platform/db/sql_text.h"

#include <QRegularExpression>

namespace tl::db {

bool is_single_select(const QString& sql) {
    const sqltext::Script script = sqltext::parse(sql, false);
    if (script.statements.size() != 1) return false;
    static const QRegularExpression firstWord(QStringLiteral(R"(^(?:\s+|--[^\n]*(?:\n|$)|/\*.*?\*/)*([A-Za-z_]+))"),
                                              QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = firstWord.match(script.statements.first().text);
    return m.hasMatch() && m.captured(1).compare(QLatin1String("select"), Qt::CaseInsensitive) == 0;
}

void run_read_only(Connection& c, const std::function<void()>& read) {
    Transaction t(c, Access::Read);
    const bool asReader = takeReadingRole(c);
    read();
    // inside another transaction the role would last to that one's end
    if (asReader) c.exec(QStringLiteral("reset role"));
    t.commit();
}

}  // namespace tl::db
