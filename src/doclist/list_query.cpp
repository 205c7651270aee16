/*
 * Builds the SQL text of a document list and, in step with it, the values for its ? marks.
 * build_list_query writes the select, the joins, the outlet scope and the date range, then one
 * "and (...)" for each filter that holds a text. Within a filter the columns are alternatives:
 * header columns are tested directly, line columns together in one exists subquery. The marks are
 * positional, so a value must join the parameters in the order its mark appears in the finished
 * text.
 */
#include "doclist/list_query.h"

#include "doclist/document_list_kind.h"

#include <QStringList>
#include <algorithm>

namespace tl::doclist {

namespace {

// The first moment of a day, as the header's date column compares it.
QString day_start(const QDate& day) { return day.toString(QStringLiteral("yyyy-MM-dd")) + " 00:00:00"; }

// "K.caption" gives "K"; a column without a dot comes back whole. The comparisons with it are
// case-sensitive, so "m" is not the lines alias "M".
QString alias_of(const QString& column) { return column.section('.', 0, 0); }

QString join_text(const ListJoin& j) {
    return (j.outer ? QStringLiteral(" left outer join ") : QStringLiteral(" inner join ")) + j.table + " " + j.alias +
           " on " + j.on;
}

// M is the alias line_test gives the lines table. A column whose alias is neither M nor one of the
// line joins is taken as a header column and tested outside the exists subquery.
bool is_line_column(const DocumentListKind& kind, const QString& column) {
    const QString alias = alias_of(column);
    if (alias == QLatin1String("M")) return true;
    return std::any_of(kind.lineJoins.begin(), kind.lineJoins.end(),
                       [&](const ListJoin& j) { return j.alias == alias; });
}

// One column tested against the text; its value joins `params`.
QString term(const QString& column, Match match, const QString& text, QVariantList& params) {
    if (match == Match::Equals) {
        params << text;
        return column + "=?";
    }
    params << contains_pattern(text);
    return column + " like ? escape '!'";
}

// Some line of the document, with the joins its columns name, matches one of them.
QString line_test(const DocumentListKind& kind, const ListFilter& filter, const QStringList& columns,
                  const QString& text, QVariantList& params) {
    QString joins;
    // Joins keep the order of lineJoins, and one whose alias no column names is left out, so the
    // subquery reads only the tables it tests.
    for (const ListJoin& j : kind.lineJoins)
        if (std::any_of(columns.begin(), columns.end(), [&](const QString& c) { return alias_of(c) == j.alias; }))
            joins += join_text(j);
    QStringList terms;
    for (const QString& column : columns) terms << term(column, filter.match, text, params);
    return "exists (select 1 from " + kind.linesTable() + " M" + joins + " where M.dh=ZH.dh and (" +
           terms.join(QStringLiteral(" or ")) + "))";
}

QString filter_condition(const DocumentListKind& kind, const ListFilter& filter, const QString& text,
                         QVariantList& params) {
    QStringList terms;
    QStringList lineColumns;
    for (const QString& column : filter.columns) {
        if (is_line_column(kind, column)) lineColumns << column;
        else terms << term(column, filter.match, text, params);
    }
    // Added after the header terms, as its values are: the text and the parameters stay in the
    // same order.
    if (!lineColumns.isEmpty()) terms << line_test(kind, filter, lineColumns, text, params);
    return " and (" + terms.join(QStringLiteral(" or ")) + ")";
}

}  // namespace

QString contains_pattern(const QString& text) {
    QString plain = text;
    // The ! must be doubled first, or the ones put before % and _ would be doubled too. "5%!"
    // becomes "5%!!", then "5!%!!", and the result is "%5!%!!%".
    plain.replace('!', QLatin1String("!!")).replace('%', QLatin1String("!%")).replace('_', QLatin1String("!_"));
    return "%" + plain + "%";
}

// `outletScope` goes into the text as it stands, so it must be a complete subquery without ? marks
// of its own; one would take the first date's value.
ListQuery build_list_query(const DocumentListKind& kind, const ListFilterValues& values, const QString& outletScope) {
    ListQuery q;
    q.sql = "select " + kind.columns.join(',') + " from " + kind.headerTable() + " ZH";
    for (const ListJoin& j : kind.headerJoins) q.sql += join_text(j);
    // The whole last day, whatever the time of its documents.
    q.sql += " where ZH.wid in (" + outletScope + ") and ZH.rq>=? and ZH.rq<?";
    // The upper bound is excluded: a range from the 5th to the 5th binds midnight of the 5th and
    // midnight of the 6th.
    q.params << day_start(values.begin) << day_start(values.end.addDays(1));
    for (const ListFilter& filter : kind.filters) {
        const QString text = values.texts.value(filter.control);
        if (!text.isEmpty()) q.sql += filter_condition(kind, filter, text, q.params);
    }
    return q;
}

}  // namespace tl::doclist
