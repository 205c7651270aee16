/*
 * Guards the running of stored report SQL. The text is first classified, then checked for names
 * that lead out of the permitted data, and only then is the caller's read run through
 * run_read_only. Refusals leave as DbError, and one that concerns reaching outside is recognised
 * later by the opening words of its message.
 */
#include "reportengine/reading_statement.h"

#include "platform/db/read_only_query.h"
#include "platform/db/sql_text.h"

namespace tl::reportengine {

namespace {

const QString kReachesOutside = QStringLiteral("报表定义只能读取本帐套的数据，语句要用的超出了这个范围。");

}  // namespace

StatementUse statement_use(const QString& sql, tl::db::Engine engine) {
    if (tl::db::is_single_select(sql, engine)) return StatementUse::Reads;
    const tl::db::sqltext::Script script = tl::db::sqltext::parse(sql, engine);
    // Tested before the first word, so two selects in one text also count as Writes.
    if (script.statements.size() > 1) return StatementUse::Writes;
    static const QStringList kStatementWords{
        "insert", "update", "delete", "merge",    "with",      "create",  "drop",   "alter",   "truncate", "replace",
        "copy",   "call",   "do",     "pragma",   "attach",    "detach",  "vacuum", "reindex", "grant",    "revoke",
        "set",    "begin",  "commit", "rollback", "savepoint", "release", "lock",   "execute", "prepare",  "analyze"};
    // The list is lower-case and contains() compares exactly, so firstWord has to be lower-case to
    // match.
    if (!script.statements.isEmpty() && kStatementWords.contains(script.statements.first().firstWord))
        return StatementUse::Writes;
    return StatementUse::Broken;
}

QString definition_reads_only_text(const QString& caption, const QString& rep) {
    // The two-argument arg() fills both places in one pass, so a "%2" inside the caption is not
    // replaced by the type.
    return QStringLiteral("报表“%1”的类型“%2”的定义不是一条只读的 select 语句，已拒绝执行：报表定义只能读取数据。")
        .arg(caption, rep);
}

QString definition_reaches_out_text(const QString& caption, const QString& rep) {
    return QStringLiteral(
               "报表“%1”的类型“%2”的定义要用本帐套的表和视图以外的东西（服务器的文件、其他连接、设置或"
               "系统表），已拒绝执行：报表定义只能读取本帐套的数据。")
        .arg(caption, rep);
}

bool reaches_outside_the_set(const QString& refusal) { return refusal.startsWith(kReachesOutside); }

void run_reading_statement(tl::db::Connection& c, const QString& sql, const std::function<void()>& read) {
    if (statement_use(sql, c.engine()) != StatementUse::Reads)
        throw tl::db::DbError(QStringLiteral("报表定义只能读取数据：只执行一条 select 语句。"));
    if (tl::db::names_a_way_out(sql)) throw tl::db::DbError(kReachesOutside);
    try {
        tl::db::run_read_only(c, read);
    } catch (const tl::db::DbError& e) {
        // the reading role was refused something; the engine's words follow for the log
        if (e.engineCode() != QLatin1String("42501")) throw;
        // The fixed sentence must stay in front, because reaches_outside_the_set tests for it as a
        // prefix. 42501 is PostgreSQL's code for insufficient privilege; errors with other codes
        // pass on unchanged.
        throw tl::db::DbError(kReachesOutside + " " + e.text(), e.kind(), e.engineCode(), e.statement(), e.text());
    }
}

tl::db::ResultSet read_statement_rows(tl::db::Connection& c, const QString& sql) {
    tl::db::ResultSet rows;
    // The callback writes to the captured `rows`, which carries the result out of the read.
    run_reading_statement(c, sql, [&] { rows = c.select(sql); });
    return rows;
}

}  // namespace tl::reportengine
