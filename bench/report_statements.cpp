/*
 * Builds a list of named SQL statements in two passes and runs none of them as reports; the
 * connection is used to read report definitions and the catalogue. The first pass walks the
 * registered report windows and composes each statement from a definition, the window's opening
 * values and the outlet code. The second takes the definition tables the first did not note as
 * read and composes their enabled rows directly. A set of lower-cased table names links the two,
 * so the window pass must come first.
 */
#include "report_statements.h"

#include "reportengine/composition.h"
#include "reports/report_statement.h"
#include "reports/report_windows.h"

#include <QSet>

namespace db = tl::db;
namespace engine = tl::reportengine;

namespace bench {

namespace {

// The seed's outlet, the one the benchmark's documents belong to.
const QString kOutletCode = QStringLiteral("1001");

// Throws DbError when no definition is found for `rep`, so one missing definition ends the whole
// listing. A kind with a fixed definition ignores `rep`, and callers pass it empty.
QString window_statement(db::Connection& c, const tl::reports::ReportWindowKind& kind, const QString& rep,
                         const QDate& today, const std::optional<DateRange>& dates) {
    const auto d = kind.fixedDefinition ? kind.fixedDefinition
                                        : engine::read_definition(c, kind.definitions, rep, QStringLiteral("sqlstr"),
                                                                  kind.extraColumns());
    if (!d) throw db::DbError("no definition " + rep + " for " + kind.windowClass);
    // Without `dates`, a month window runs from the first to the last day of the month of `today`:
    // 15 April gives 1 April, then 1 May less a day, 30 April. Other windows open on `today`
    // alone.
    const QDate opening = kind.monthDates ? QDate(today.year(), today.month(), 1) : today;
    const QDate begin = dates ? dates->begin : opening;
    const QDate end = dates ? dates->end : kind.monthDates ? opening.addMonths(1).addDays(-1) : today;
    return tl::reports::report_statement(kind, *d, tl::reports::opening_values(kind, begin, end, kOutletCode), {},
                                         engine::SqlLiteral(c.engine() == db::Engine::Postgres));
}

// The tables of the account set that hold report types (a rep, its SQL and grouping tail).
QStringList definition_tables(db::Connection& c) {
    const QString sql = c.engine() == db::Engine::Postgres
                            ? QStringLiteral(
                                  "select table_name from information_schema.columns where table_schema = "
                                  "current_schema() and column_name = 'groupstr' order by 1")
                            : QStringLiteral(
                                  "select m.name from sqlite_master m join pragma_table_info(m.name) p "
                                  "where m.type = 'table' and p.name = 'groupstr' order by 1");
    QStringList tables;
    for (const QVariantList& row : c.select(sql).rows) tables << row[0].toString().toLower();
    return tables;
}

}  // namespace

std::vector<ReportStatement> report_statements(db::Connection& c, const QDate& today,
                                               const std::optional<DateRange>& dates) {
    std::vector<ReportStatement> statements;
    QSet<QString> read;
    for (const tl::reports::ReportWindowKind* kind : tl::reports::registered_report_kinds()) {
        // a window whose rows a procedure gives has no statement of its own
        if (!kind->procedure.isEmpty()) continue;
        if (kind->fixedDefinition) {
            statements.push_back({kind->caption, window_statement(c, *kind, {}, today, dates)});
            continue;
        }
        // Lower-cased to match the names definition_tables returns. Windows skipped above, by
        // procedure or fixed definition, note no table here.
        read << kind->definitions.table.toLower();
        // the types the window offers: its one type, or those of each kind it chooses from
        const QStringList kinds =
            kind->kindChooser.isEmpty() ? QStringList{kind->definitions.kindValue} : kind->kindChooser.items;
        for (const QString& kindValue : kinds) {
            // A copy, since the registered kind is const and the kind value set here decides which
            // types and definition are read.
            tl::reports::ReportWindowKind offered = *kind;
            offered.definitions.kindValue = kindValue;
            const QStringList types =
                kind->fixedType ? QStringList{kind->defaultType} : engine::report_types(c, offered.definitions);
            for (const QString& rep : types)
                statements.push_back(
                    {kind->caption + ' ' + kindValue + ' ' + rep, window_statement(c, offered, rep, today, dates)});
        }
    }
    for (const QString& table : definition_tables(c)) {
        if (read.contains(table)) continue;
        for (const QVariantList& row :
             c.select("select rep, sqlstr, groupstr from " + table + " where bit_en = 1 order by autoid").rows) {
            const QString sql = row[1].toString();
            // The stored text decides the style, whatever the case of its letters. Neither `today`
            // nor `dates` enters these statements.
            const auto style = sql.contains(QLatin1String("tiaojian"), Qt::CaseInsensitive)
                                   ? engine::Composition::Marker
                                   : engine::Composition::Appended;
            statements.push_back({table + ' ' + row[0].toString(), engine::compose(style, sql, {}, row[2].toString())});
        }
    }
    return statements;
}

}  // namespace bench
