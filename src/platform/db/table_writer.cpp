#include "platform/db/table_writer.h"

#include <QRegularExpression>

namespace tl::db {

namespace {

QString quoted(const QString& name) { return u'"' + name + u'"'; }

struct Target {
    Connection& c;
    Dataset& ds;
    int row;
    QString table;
    QStringList columns;  // the table's columns that the dataset has

    QString where(const QStringList& keys, QVariantList& params) const {
        QStringList terms;
        for (const QString& key : keys) {
            if (ds.fieldIndex(key) < 0)
                throw DbError(QStringLiteral("The key field '%1' of %2 is not in the dataset.").arg(key, table));
            terms << quoted(spelling(key)) + QStringLiteral(" = ?");
            params << ds.oldValue(row, key);
        }
        return QStringLiteral(" where ") + terms.join(QStringLiteral(" and "));
    }

    QString spelling(const QString& name) const {
        for (const QString& c : columns)
            if (c.compare(name, Qt::CaseInsensitive) == 0) return c;
        return name;
    }

    void requireOneRow(int changed) const {
        if (changed == 0)
            throw DbError(QStringLiteral("The row was not found in %1: another user changed or deleted it.").arg(table));
    }
};

QStringList readColumns(Connection& c, const QString& table) {
    static const QRegularExpression name(QStringLiteral("^[A-Za-z_][A-Za-z0-9_.]*$"));
    if (!name.match(table).hasMatch()) throw DbError(QStringLiteral("'%1' is not a valid table name.").arg(table));
    return c.select(QStringLiteral("select * from %1 where 1 = 0").arg(table)).columns;
}

void insertRow(const Target& t, const QStringList& keys) {
    QStringList names, marks, returning;
    QVariantList params;
    for (const QString& column : t.columns) {
        const QVariant v = t.ds.value(t.row, column);
        if (v.isNull()) {
            if (keys.contains(column, Qt::CaseInsensitive)) returning << column;
            continue;
        }
        names << quoted(column);
        marks << QStringLiteral("?");
        params << v;
    }
    QString sql = names.isEmpty() ? QStringLiteral("insert into %1 default values").arg(t.table)
                                  : QStringLiteral("insert into %1 (%2) values (%3)")
                                        .arg(t.table, names.join(u','), marks.join(u','));
    if (returning.isEmpty()) return t.c.exec(sql, params);
    QStringList quotedReturning;
    for (const QString& r : returning) quotedReturning << quoted(r);
    const ResultSet back = t.c.select(sql + QStringLiteral(" returning ") + quotedReturning.join(u','), params);
    for (int i = 0; i < returning.size() && !back.rows.isEmpty(); ++i) t.ds.writeBack(t.row, returning[i], back.rows[0][i]);
}

void updateRow(const Target& t, const QStringList& keys) {
    QStringList sets;
    QVariantList params;
    for (const QString& column : t.columns) {
        const QVariant v = t.ds.value(t.row, column);
        if (v == t.ds.oldValue(t.row, column)) continue;
        sets << quoted(column) + QStringLiteral(" = ?");
        params << v;
    }
    if (sets.isEmpty()) return;
    const QString sql = QStringLiteral("update %1 set %2").arg(t.table, sets.join(u',')) + t.where(keys, params);
    t.requireOneRow(t.c.execCount(sql, params));
}

void deleteRow(const Target& t, const QStringList& keys) {
    QVariantList params;
    const QString sql = QStringLiteral("delete from %1").arg(t.table) + t.where(keys, params);
    t.requireOneRow(t.c.execCount(sql, params));
}

}  // namespace

void writeTableRow(Connection& c, Dataset& ds, int row, Dataset::RowChange change, const QString& table,
                   const QStringList& keys, QStringList& tableColumns) {
    if (tableColumns.isEmpty()) tableColumns = readColumns(c, table);
    Target t{c, ds, row, table, {}};
    for (const QString& column : tableColumns)
        if (ds.fieldIndex(column) >= 0) t.columns << column;
    switch (change) {
    case Dataset::RowChange::Inserted: return insertRow(t, keys);
    case Dataset::RowChange::Modified: return updateRow(t, keys);
    case Dataset::RowChange::Deleted: return deleteRow(t, keys);
    }
}

}  // namespace tl::db
