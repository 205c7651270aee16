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
    out.sort();
    return out;
}

QMap<QString, int> row_counts(tl::db::Connection& c) {
    QMap<QString, int> out;
    for (const QString& column : table_columns(c)) {
        const QString table = column.section('.', 0, 0);
        if (!out.contains(table)) out[table] = c.scalar("select count(*) from " + table).toInt();
    }
    return out;
}

}  // namespace tl::test
