/*
 * Reads a database's own catalog into sorted lists and a map, so that two databases compare with a
 * plain equality. The column list and the object list pick their query by engine, system catalogs
 * on PostgreSQL and sqlite_master on SQLite. The row counts take their table names from the column
 * list and so need no branch of their own.
 */
#include "schema_helpers.h"

namespace tl::test {

QStringList table_columns(tl::db::Connection& c) {
    const QString sql = c.engine() == tl::db::Engine::Postgres
                            ? "select table_name || '.' || column_name from information_schema.columns"
                              " where table_schema = current_schema()"
                            : "select m.name || '.' || p.name from sqlite_master m, pragma_table_info(m.name) p"
                              " where m.type = 'table' and m.name not like 'sqlite%'";
    QStringList out;
    for (const QVariantList& row : c.select(sql).rows) out << row[0].toString();
    // Sorted by QString rather than in SQL, where the database's collation would decide the order.
    out.sort();
    return out;
}

QMap<QString, int> row_counts(tl::db::Connection& c) {
    QMap<QString, int> out;
    for (const QString& column : table_columns(c)) {
        const QString table = column.section('.', 0, 0);
        // A table comes up once per column; the check keeps it to one count query.
        if (!out.contains(table)) out[table] = c.scalar("select count(*) from " + table).toInt();
    }
    return out;
}

QStringList database_objects(tl::db::Connection& c) {
    // The arguments in a function's name keep its overloads apart.
    const QString sql =
        c.engine() == tl::db::Engine::Postgres
            ? "select 'function ' || p.proname || '(' || pg_get_function_identity_arguments(p.oid) || ')'"
              " from pg_proc p join pg_namespace n on n.oid = p.pronamespace where n.nspname = current_schema()"
              " union all select 'trigger ' || tgname from pg_trigger where not tgisinternal"
              " union all select 'index ' || indexname from pg_indexes where schemaname = current_schema()"
              " union all select 'view ' || viewname from pg_views where schemaname = current_schema()"
            : "select type || ' ' || name from sqlite_master where type in ('index', 'trigger', 'view')";
    QStringList out;
    for (const QVariantList& row : c.select(sql).rows) out << row[0].toString();
    out.sort();
    return out;
}

}  // namespace tl::test
