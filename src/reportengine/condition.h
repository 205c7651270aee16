#pragma once
// The condition a report window adds to its stored SQL, built from the window's filters.
// A window states its clauses (ConditionRules); the operator's entries (ConditionValues)
// fill them. Every typed value goes through SqlLiteral. The text starts with " and " and
// holds, in this order: the date range, each text filter that holds a text, the category
// level, the flags picked, the custom condition, and last the outlet scope, which nothing
// before it can widen (a custom condition joined with "or" is parenthesised with the
// filters it joins).
#include "reportengine/sql_literal.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <stdexcept>

namespace tl::reportengine {

// What the operator is told when a value typed into the filters or the custom condition
// is refused.
inline const QString kConditionMessage = QStringLiteral("自定义查询条件：值或格式不对。日期格式为：0000-00-00。");

// A refused entry; what() is the text the operator is shown (kConditionMessage unless
// the filter names its own). A refused custom condition is the query failing: no rows
// answer it. A filter that checks its own text (a day limit) refuses before any query,
// and what was shown stays (`keepsRows`).
class ConditionError : public std::runtime_error {
public:
    explicit ConditionError(const QString& message = kConditionMessage, bool keepsRows = false);
    QString message() const { return QString::fromUtf8(what()); }
    bool keepsRows() const { return keepsRows_; }

private:
    bool keepsRows_;
};

// A label that adds a fixed predicate when picked: an item of the 条件 list ("无发票"),
// of a drop-down or the caption of a check box.
struct FlagClause {
    QString label;
    QString predicate;
};

// A filter control whose text must occur in one of its terms. A term is a column
// ("H.h_name": the column contains the text) or a predicate in which '?' stands for the
// pattern ("exists (select 1 from zl_qy_gys where autoid=H.h_gid and caption like ?)").
// A control with picks adds instead the predicate of the pick its text names, and
// nothing for any other text.
// A control with a `wholeNumberMessage` takes a whole number (a sign allowed), written
// in place of each term's '?'; any other text is refused with that message.
struct TextMatch {
    QString control;  // "Edit_h_name"
    QStringList terms;
    QVector<FlagClause> picks;
    QString wholeNumberMessage;
};

// How a custom-condition column compares.
enum class ColumnKind { Text, Number, Date };

struct CustomColumn {
    QString label;   // "数量"
    QString column;  // "M.h_sl"
    ColumnKind kind = ColumnKind::Text;
};

// The labels the custom condition offers across the report windows, with their columns.
const QVector<CustomColumn>& custom_columns();
const CustomColumn* find_custom_column(const QString& label);

// The operators of the custom condition, in the order of their list.
const QStringList& custom_operators();

// The 货类级别 items, 一级 to 五级.
const QStringList& category_levels();
// The length of a category code at that level: codes grow by three characters a level
// from four at the top; empty or any other text counts as 一级.
int level_code_length(const QString& level);

// The flag "无发票": a document without an invoice number.
FlagClause no_invoice_flag();

struct ConditionRules {
    QString dateColumn = QStringLiteral("ZH.rq");  // empty: no date range
    QVector<TextMatch> textMatches;
    QString categoryCode = QStringLiteral("KD.code");  // empty: no level condition
    QVector<FlagClause> flags;
    QStringList customLabels;  // the labels this window offers (of ownColumns or custom_columns())
    QVector<CustomColumn> ownColumns;  // labels whose column is this window's own
    QString outletColumn = QStringLiteral("ZH.wid");  // empty: no outlet scope
    // The outlet scope over a column holding the outlet's code instead ("V.wcode").
    QString outletCodeColumn;
};

struct CustomCondition {
    QString link;   // "and", "or"
    QString label;  // "电话"
    QString op;     // "=", ..., "like"
    QString value;
    bool complete() const { return !link.isEmpty() && !label.isEmpty() && !op.isEmpty() && !value.isEmpty(); }
};

struct ConditionValues {
    QDate begin;
    QDate end;
    QHash<QString, QString> texts;  // by TextMatch control; empty: no condition
    QString level;                  // empty counts as 一级
    CustomCondition custom;         // its label may also name a flag
    QString outletCode;             // the signed-in outlet's code
};

// Empty when there is nothing to add. Raises ConditionError for a text that is not the
// whole number its control takes, or for a custom condition that is not allowed: a label the window
// does not offer (or a flag's label), an unknown operator, a value that is not a number
// for a numeric column or not a yyyy-MM-dd date for a date column.
QString build_condition(const ConditionRules& rules, const ConditionValues& values, const SqlLiteral& literal);

}  // namespace tl::reportengine
