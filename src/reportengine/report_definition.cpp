/*
 * Reads report definitions from a table named by the window's descriptor. enabled_rows supplies
 * the shared where clause and its parameters, which report_types uses to list the types and
 * read_definition extends to fetch one row. Table and column names are joined into the SQL as
 * text, while the kind value and type are bound.
 */
#include "reportengine/report_definition.h"

#include "platform/db/connection.h"

namespace tl::reportengine {

namespace {

struct Selection {
    QString where;
    QVariantList params;
};

Selection enabled_rows(const DefinitionSource& source) {
    Selection s{QStringLiteral(" where bit_en=1"), {}};
    if (!source.kindColumn.isEmpty()) {
        s.where += " and " + source.kindColumn + "=?";
        s.params << source.kindValue;
    }
    return s;
}

// Null, blank or non-numeric content converts to 0, which read_definition takes as no position.
int sum_position(const QVariant& value) { return value.toString().trimmed().toInt(); }

}  // namespace

QStringList report_types(tl::db::Connection& c, const DefinitionSource& source) {
    const Selection s = enabled_rows(source);
    QStringList types;
    for (const QVariantList& row : c.select("select rep from " + source.table + s.where + " order by autoid", s.params).rows)
        types << row.value(0).toString();
    return types;
}

std::optional<ReportDefinition> read_definition(tl::db::Connection& c, const DefinitionSource& source,
                                                const QString& rep, const QString& sqlColumn,
                                                const QStringList& extraColumns) {
    Selection s = enabled_rows(source);
    // Parameters bind by position: `rep` must follow the kind value, as "rep=?" comes after the
    // kind clause.
    s.params << rep;
    // The order fixes the indexes used below: 0 to 4 are these five columns, 5 to 12 sum1 to sum8,
    // and 13 onwards the extra columns.
    QString columns = "rep, " + sqlColumn + ", groupstr, frf, ini";
    for (int i = 1; i <= 8; ++i) columns += ", sum" + QString::number(i);
    for (const QString& column : extraColumns) columns += ", " + column;
    const auto rows = c.select("select " + columns + " from " + source.table + s.where + " and rep=? order by autoid",
                               s.params).rows;
    // If several enabled rows share the type, the one with the lowest autoid is used.
    if (rows.isEmpty() || rows.first().value(0).toString().isEmpty()) return std::nullopt;
    const QVariantList& row = rows.first();
    ReportDefinition d{row[0].toString(), row[1].toString(), row[2].toString(), row[3].toString(), row[4].toString(), {}};
    // Zeros are dropped without leaving a gap: 3, 0, 5 and then zeros give the list 3, 5.
    for (int i = 5; i < 13; ++i)
        if (const int position = sum_position(row[i]); position != 0) d.sums << position;
    for (qsizetype i = 0; i < extraColumns.size(); ++i) d.extra.insert(extraColumns[i], row.value(13 + i).toString());
    return d;
}

}  // namespace tl::reportengine
