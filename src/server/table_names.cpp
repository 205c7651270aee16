/*
 * Reads which tables and columns the open database has, wording each query for SQLite or
 * PostgreSQL, and checks names before they are pasted into SQL. The column list is filtered
 * through the table list, so both leave out the same tables, including the month and year sums
 * that triggers keep. Those sums can also be rebuilt here from the ledger's movements, months
 * first and then years from the months.
 */
#include "server/table_names.h"

#include <QRegularExpression>

namespace tl::server {

bool table_exists(tl::db::Connection& c, const QString& table) {
    // PostgreSQL keeps an unquoted name in lower case; SQLite keeps it as created.
    const QString sql = c.engine() == tl::db::Engine::Postgres
                            ? "select count(*) from information_schema.tables"
                              " where table_schema = current_schema() and table_name = lower(?)"
                            : "select count(*) from sqlite_master where type = 'table' and name = ? collate nocase";
    return c.scalar(sql, {table}).toInt() > 0;
}

QStringList table_names(tl::db::Connection& c) {
    // SQLite's table list marks virtual and shadow tables with types of their own, so asking for
    // 'table' drops them; on PostgreSQL 'BASE TABLE' drops the views.
    const QString sql = c.engine() == tl::db::Engine::Sqlite
                            ? "select name from pragma_table_list where schema = 'main' and type = 'table' "
                              "and name not like 'sqlite%' order by name"
                            : "select table_name from information_schema.tables where table_schema = current_schema() "
                              "and table_type = 'BASE TABLE' order by table_name";
    QStringList out;
    for (const QVariantList& r : c.select(sql).rows)
        if (!tables_kept_by_triggers().contains(r[0].toString(), Qt::CaseInsensitive)) out << r[0].toString();
    return out;
}

QVector<TableColumn> table_columns(tl::db::Connection& c) {
    const QStringList tables = table_names(c);
    const QString sql = c.engine() == tl::db::Engine::Sqlite
                            ? "select m.name, p.name from sqlite_master m, pragma_table_info(m.name) p "
                              "where m.type = 'table' order by m.name, p.cid"
                            : "select table_name, column_name from information_schema.columns "
                              "where table_schema = current_schema() order by table_name, ordinal_position";
    QVector<TableColumn> out;
    // The schema queries return more than table_names does: PostgreSQL's lists columns of views,
    // SQLite's those of virtual tables. Without this filter they would slip in.
    for (const QVariantList& r : c.select(sql).rows)
        if (tables.contains(r[0].toString(), Qt::CaseInsensitive)) out.append({r[0].toString(), r[1].toString()});
    return out;
}

const QStringList& tables_kept_by_triggers() {
    static const QStringList tables = {QStringLiteral("jxc_kucun_nian"), QStringLiteral("jxc_kucun_yue")};
    return tables;
}

const QStringList& ledger_tables() {
    static const QStringList tables = {QStringLiteral("jxc_kucun"), QStringLiteral("jxc_kucun_xh")};
    return tables;
}

void refill_tables_kept_by_triggers(tl::db::Connection& c) {
    for (const QString& table : tables_kept_by_triggers()) c.exec("delete from " + table);
    // The month key is year * 100 + month, so a movement in March 2024 is summed under 202403.
    // Movements without a date belong to no month and are left out.
    c.exec(
        "insert into jxc_kucun_yue (hid, ckid, hkid, yue, sl, je) "
        "select hid, ckid, hkid, year(doc_rq) * 100 + month(doc_rq), sum(sl), sum(je) from vjxc_kucun_move "
        "where doc_rq is not null group by hid, ckid, hkid, year(doc_rq) * 100 + month(doc_rq)");
    // Has to follow the month insert, whose rows it sums. Whole-number division drops the month:
    // 202403 / 100 gives 2024.
    c.exec(
        "insert into jxc_kucun_nian (hid, ckid, hkid, nian, sl, je) "
        "select hid, ckid, hkid, yue / 100, sum(sl), sum(je) from jxc_kucun_yue group by hid, ckid, hkid, yue / 100");
}

// An empty, quoted or schema-qualified name such as a.b is refused. The result refers to the
// caller's own string, so it can stand inside a concatenation but must not outlive the argument.
const QString& checked_identifier(const QString& name) {
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!identifier.match(name).hasMatch()) throw tl::db::DbError("Invalid table or column name: " + name);
    return name;
}

}  // namespace tl::server
