/*
 * Turns a window's descriptor and the values of its controls into the statement text to run.
 * opening_values supplies the values of a newly opened window, and report_statement makes a
 * condition of such values and composes it with the type's SQL. A kind with a source list takes a
 * separate path, where the date and level substitutions, the composition mode and the order tail
 * play no part.
 */
#include "reports/report_statement.h"

namespace tl::reports {

namespace engine = tl::reportengine;

engine::ConditionValues opening_values(const ReportWindowKind& kind, const QDate& begin, const QDate& end,
                                       const QString& outletCode) {
    engine::ConditionValues v;
    v.begin = begin;
    v.end = end;
    v.outletCode = outletCode;
    for (const ReportFilter& f : kind.filters) {
        if (f.checkBox && f.startsTicked) v.texts.insert(f.control, f.label);
        else if (!f.checkBox && !f.initialText.isEmpty()) v.texts.insert(f.control, f.initialText);
    }
    if (!kind.levelItems.isEmpty()) v.level = kind.levelItems.first();
    return v;
}

namespace {

// The texts of the source picked, each with the condition; the combined text's goes
// without the filter it skips.
QString sources_statement(const ReportWindowKind& kind, const engine::ReportDefinition& def,
                          const engine::ConditionValues& values, const QString& condition, const QString& sourceItem,
                          const engine::SqlLiteral& literal) {
    const engine::SourceList& list = kind.sourceList;
    engine::ConditionValues unfiltered = values;
    // Taken from a copy, so the other sources keep this filter in their condition.
    unfiltered.texts.remove(list.combinedSkipsFilter);
    const QString combinedCondition = build_condition(kind.conditionRules(kind.datesApply(def)), unfiltered, literal);
    return engine::compose_union(
        list.columnsToRun(sourceItem, def.rep), def.extra,
        [&](const QString& column) { return column == list.combinedColumn ? combinedCondition : condition; },
        def.groupstr);
}

}  // namespace

QString report_statement(const ReportWindowKind& kind, const engine::ReportDefinition& def,
                         const engine::ConditionValues& values, const QString& sourceItem,
                         const engine::SqlLiteral& literal) {
    engine::ConditionRules rules = kind.conditionRules(kind.datesApply(def));
    // The undated type gets no date condition here; its dates can enter only through
    // substitute_dates below.
    if (!kind.undatedType.isEmpty() && def.rep == kind.undatedType) rules.dateColumn.clear();
    const QString condition = build_condition(rules, values, literal);
    if (!kind.sourceList.isEmpty()) return sources_statement(kind, def, values, condition, sourceItem, literal);
    // Dates and level are substituted in the definition's own SQL before the condition joins it,
    // so text typed into a filter is never searched for their placeholders.
    QString base = kind.substituteDates ? engine::substitute_dates(def.sql, values.begin, values.end) : def.sql;
    if (kind.levelInSql) base = engine::substitute_level(base, values.level);
    return engine::compose(kind.composition, base, condition, def.groupstr) + kind.orderTail;
}

}  // namespace tl::reports
