#pragma once
#include "platform/db/decimal_digits.h"

#include <QString>
#include <QVariant>
#include <memory>
#include <stdexcept>
#include <vector>

namespace tl::report {

// A fault in an expression: the text is printed in place of the expression.
class ExprError : public std::runtime_error {
public:
    explicit ExprError(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
    QString text() const { return text_; }

private:
    QString text_;
};

struct Node;
using NodePtr = std::shared_ptr<const Node>;

// A parsed expression: numbers, 'texts' or "texts", names (fields, variables and the
// built-ins PAGE#, TOTALPAGES, LINE#, DATE, TIME; "dataset.field" names a field of a
// named dataset), + - * / with unary minus, comparisons = <> < > <= >=, parentheses and
// function calls name(arg, ...).
//
// A run of operators of one precedence ("a + b - c") is one Operators node whose operands
// are taken left to right, so a long sum is a flat list: the tree is only as deep as the
// text nests (parentheses, calls, unary minus), and the parser bounds that nesting, so
// evaluating or freeing any parsed tree stays within the stack.
struct Node {
    enum class Type { Literal, Name, Call, Unary, Operators };
    Type type = Type::Literal;
    QVariant literal;
    QString name;               // name or function
    std::vector<NodePtr> args;  // call arguments, the unary operand, or the operands
    std::vector<QString> ops;   // Operators: ops[i] stands between args[i] and args[i + 1]
};

// How deep parentheses, calls and unary minus may nest in one expression.
constexpr int kMaxExpressionDepth = 100;

NodePtr parse_expression(const QString& text);  // ExprError

// What names and sums are resolved against while a report is built.
class Scope {
public:
    virtual ~Scope() = default;
    virtual QVariant name(const QString& name) const = 0;  // ExprError for an unknown name
    // The sum of `arg` over the master rows the band stands for, added on the digits each
    // row holds (numbers beyond a double's 15 digits included).
    virtual QVariant sum(const Node& arg) const = 0;
};

// Built-in functions: SUM(expr), FORMATFLOAT('#,##0.00', v), FORMATDATETIME('yyyy-mm-dd', v),
// IIF(cond, a, b); any other name goes to the registry of user functions.
QVariant evaluate(const Node& node, const Scope& scope);  // ExprError

// A value as a report prints it: whole numbers without decimals, dates as yyyy-MM-dd,
// date-times as yyyy-MM-dd hh:mm:ss.
QString value_text(const QVariant& v);

// The number a value holds, on its digits: a text (PostgreSQL's numeric beyond a double's
// digits) as it reads, a double on its 15 significant digits; 0 for null or an empty text.
// ExprError for a text that is no number.
tl::db::DecimalDigits number_digits(const QVariant& v);

// `value` with the places `format` gives ('0.00##': two always, two more where they are not
// trailing zeros; ',' groups the thousands), rounded half away from zero on its digits.
QString format_float(const QString& format, const tl::db::DecimalDigits& value);
QString format_date_time(const QString& format, const QDateTime& value);

}  // namespace tl::report
