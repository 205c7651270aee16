#include "reportengine/reading_statement.h"

#include "platform/db/read_only_query.h"
#include "platform/db/sql_text.h"

#include <QRegularExpression>

namespace tl::reportengine {

namespace {

// The first word of a statement after its leading comments, in lower case.
QString first_word(const QString& statement) {
    static const QRegularExpression word(QStringLiteral(R"(^(?:\s+|--[^\n]*(?:\n|$)|/\*.*?\*/)*([A-Za-z_]+))"),
                                         QRegularExpression::DotMatchesEverythingOption);
    return word.match(statement).captured(1).toLower();
}

}  // namespace

StatementUse statement_use(const QString& sql) {
    if (tl::db::is_single_select(sql)) return StatementUse::Reads;
    const tl::db::sqltext::Script script = tl::db::sqltext::parse(sql, false);
    if (script.statements.size() > 1) return StatementUse::Writes;
    static const QStringList kStatementWords{
        "insert", "update", "delete", "merge",    "with",      "create",  "drop",   "alter",   "truncate", "replace",
        "copy",   "call",   "do",     "pragma",   "attach",    "detach",  "vacuum", "reindex", "grant",    "revoke",
        "set",    "begin",  "commit", "rollback", "savepoint", "release", "lock",   "execute", "prepare",  "analyze"};
    if (!script.statements.isEmpty() && kStatementWords.contains(first_word(script.statements.first().text)))
        return StatementUse::Writes;
    return StatementUse::Broken;
}

QString definition_reads_only_text(const QString& caption, const QString& rep) {
    return QStringLiteral("报表“%1”的类型“%2”的定义不是一条只读的 select 语句，已拒绝执行：报表定义只能读取数据。")
        .arg(caption, rep);
}

void run_reading_statement(tl::db::Connection& c, const QString& sql, const std::function<void()>& read) {
    if (statement_use(sql) != StatementUse::Reads)
        throw tl::db::DbError(QStringLiteral("报表定义只能读取数据：只执行一条 select 语句。"));
    tl::db::run_read_only(c, read);
}

tl::db::ResultSet read_statement_rows(tl::db::Connection& c, const QString& sql) {
    tl::db::ResultSet rows;
    run_reading_statement(c, sql, [&] { rows = c.select(sql); });
    return rows;
}

}  // namespace tl::reportengine
