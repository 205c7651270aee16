/*
 * Computes the value of a parsed expression by walking its tree, and turns values into printed
 * text. evaluate() dispatches on the node type: names and sums go to the Scope, operators to
 * binary(), and functions to call(), which evaluates arguments by calling evaluate() again. Values
 * stay QVariants throughout, and each operator decides whether to treat them as numbers or as
 * text. Plain arithmetic runs in doubles, while FORMATFLOAT works on decimal digits. Faults leave
 * as ExprError.
 */
#include "platform/report/expression.h"

#include "platform/db/value_text.h"
#include "platform/report/functions.h"

#include <QDateTime>
#include <cmath>

namespace tl::report {

namespace {

bool is_number(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    // A Bool counts as a number, so the result of a comparison can be used in arithmetic as 1 or
    // 0.
    case QMetaType::Bool: return true;
    default: return false;
    }
}

double to_number(const QVariant& v) {
    // Null and blank text count as 0 in arithmetic and in numeric comparison.
    if (v.isNull() || (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty())) return 0;
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    // Answered before `ok` is looked at: a bool's text is "true" or "false", which does not parse
    // as a number.
    if (is_number(v)) return v.toDouble();
    if (!ok) throw ExprError(QStringLiteral("\"%1\" 不是数字").arg(v.toString()));
    return d;
}

int compare(const QVariant& a, const QVariant& b) {
    // One numeric side makes the comparison numeric: the text "10" against 9 gives 1. Two texts
    // are compared as text, so "10" against "9" gives -1. A text that is no number throws when the
    // other side is numeric.
    if (is_number(a) || is_number(b)) {
        const double x = to_number(a), y = to_number(b);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    return QString::compare(value_text(a), value_text(b));
}

QVariant arithmetic(const QString& op, const QVariant& a, const QVariant& b) {
    // A plus joins as soon as one side is text: "2" + 3 gives "23". The other operators convert
    // instead, so "2" - 3 gives -1.
    if (op == "+" && !(is_number(a) && is_number(b)) &&
        (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString))
        return value_text(a) + value_text(b);
    const double x = to_number(a), y = to_number(b);
    if (op == "+") return x + y;
    if (op == "-") return x - y;
    if (op == "*") return x * y;
    // A null or blank divisor has become 0 by now and ends here as well.
    if (y == 0) throw ExprError(QStringLiteral("除数为零"));
    return x / y;
}

QVariant binary(const QString& op, const QVariant& a, const QVariant& b) {
    if (op == "+" || op == "-" || op == "*" || op == "/") return arithmetic(op, a, b);
    const int c = compare(a, b);
    if (op == "=") return c == 0;
    if (op == "<>") return c != 0;
    if (op == "<") return c < 0;
    if (op == ">") return c > 0;
    if (op == "<=") return c <= 0;
    // Of the six comparisons the parser produces, only >= is left.
    return c >= 0;
}

void need_args(const Node& call, std::size_t n) {
    if (call.args.size() != n) throw ExprError(QStringLiteral("函数 %1 需要 %2 个参数").arg(call.name).arg(n));
}

// A date left empty (a null, or an empty text as SQLite gives a null date) is no date and
// prints empty, as a null date does; any other text that is no date is a fault.
QDateTime to_date_time(const QVariant& v) {
    if (v.typeId() == QMetaType::QDate) return v.toDate().startOfDay();
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime();
    const QString s = v.toString().trimmed();
    if (s.isEmpty()) return {};
    QDateTime dt = QDateTime::fromString(s, "yyyy-MM-dd hh:mm:ss");
    // Text without a full time falls back to its first ten characters, at the start of that day:
    // "2024-03-05 10:30" has no seconds and gives 2024-03-05 00:00:00.
    if (!dt.isValid()) dt = QDate::fromString(s.left(10), "yyyy-MM-dd").startOfDay();
    if (!dt.isValid()) throw ExprError(QStringLiteral("\"%1\" 不是日期").arg(s));
    return dt;
}

QVariant call(const Node& n, const Scope& scope) {
    const QString f = n.name.toUpper();
    if (f == "SUM") {
        need_args(n, 1);
        // The argument is handed over as a tree, not as a value, because the scope has to evaluate
        // it anew for the rows it adds up.
        return scope.sum(*n.args[0]);
    }
    if (f == "IIF") {
        need_args(n, 3);
        // Only the chosen branch is evaluated, so IIF(Q = 0, 0, P / Q) does not divide when Q is
        // 0.
        return evaluate(*n.args[evaluate(*n.args[0], scope).toBool() ? 1 : 2], scope);
    }
    QVariantList args;
    for (const NodePtr& a : n.args) args << evaluate(*a, scope);
    if (f == "FORMATFLOAT") {
        need_args(n, 2);
        return format_float(args[0].toString(), number_digits(args[1]));
    }
    if (f == "FORMATDATETIME") {
        need_args(n, 2);
        return format_date_time(args[0].toString(), to_date_time(args[1]));
    }
    // The built-in names are tested first, so a registered function with one of those names is not
    // reached from here.
    if (const ReportFunction* fn = find_function(n.name)) return (*fn)(args);
    throw ExprError(QStringLiteral("未知的函数 %1").arg(n.name));
}

}  // namespace

QVariant evaluate(const Node& n, const Scope& scope) {
    switch (n.type) {
    case Node::Type::Literal: return n.literal;
    case Node::Type::Name: return scope.name(n.name);
    case Node::Type::Call: return call(n, scope);
    case Node::Type::Unary: return -to_number(evaluate(*n.args[0], scope));
    case Node::Type::Operators: {
        QVariant v = evaluate(*n.args[0], scope);
        // Folds from the left: 10 - 4 - 3 starts with v = 10, becomes 6, then 3. There is one more
        // operand than operators, which keeps args[i + 1] in range.
        for (std::size_t i = 0; i < n.ops.size(); ++i) v = binary(n.ops[i], v, evaluate(*n.args[i + 1], scope));
        return v;
    }
    }
    return {};
}

QString value_text(const QVariant& v) {
    if (v.isNull() || !v.isValid()) return {};
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: return tl::db::numberText(v.toDouble());
    // Written out because QVariant would give "true" or "false".
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::QDate: return v.toDate().toString("yyyy-MM-dd");
    case QMetaType::QDateTime: return v.toDateTime().toString("yyyy-MM-dd hh:mm:ss");
    default: return v.toString();
    }
}

tl::db::DecimalDigits number_digits(const QVariant& v) {
    // A number for which ofValue() yields no digits counts as zero.
    if (is_number(v)) return tl::db::DecimalDigits::ofValue(v).value_or(tl::db::DecimalDigits{});
    const QString text = v.toString().trimmed();
    if (v.isNull() || text.isEmpty()) return {};
    const std::optional<tl::db::DecimalDigits> digits = tl::db::DecimalDigits::read(text);
    if (!digits) throw ExprError(QStringLiteral("\"%1\" 不是数字").arg(v.toString()));
    return *digits;
}

// After the point a 0 is a place always printed, a # one printed unless it is a trailing
// zero. Rounded on the digits as a column of these places keeps them, so that the column and
// its print agree to the last digit.
QString format_float(const QString& format, const tl::db::DecimalDigits& value) {
    const int dot = int(format.indexOf('.'));
    const QString places = dot < 0 ? QString() : format.mid(dot + 1);
    const int required = int(places.count('0'));
    // '0.00##' gives required = 2 and decimals = 4; a format without a point gives 0 for both and
    // rounds to a whole number.
    const int decimals = required + int(places.count('#'));
    const tl::db::DecimalDigits rounded = value.roundedTo(decimals);
    QString digits = rounded.text();
    const bool negative = digits.startsWith(u'-');
    // The sign is set aside while grouping; left in, it would count as a digit and -123 would come
    // out as "-,123".
    if (negative) digits.remove(0, 1);
    const qsizetype point = digits.indexOf(u'.');
    QString whole = point < 0 ? digits : digits.left(point);
    QString fraction = point < 0 ? QString() : digits.mid(point + 1);
    // Pads up to the required places: a fraction of "5" with two required becomes "50".
    if (fraction.size() < required) fraction += QString(required - fraction.size(), u'0');
    // Inserting from the right leaves the positions still to come unchanged: for 1234567, `at` is
    // 4, then 1, giving 1,234,567.
    if (format.contains(','))
        for (qsizetype at = whole.size() - 3; at > 0; at -= 3) whole.insert(at, u',');
    return (negative ? QStringLiteral("-") : QString()) + whole +
           (fraction.isEmpty() ? QString() : QStringLiteral(".") + fraction);
}

QString format_date_time(const QString& format, const QDateTime& value) {
    // Pictures as the templates write them: m = month, n = minute.
    QString qt = format;
    // The order matters: the months must be turned into M before n becomes m, or the minutes would
    // turn into months too. 'yyyy-mm-dd hh:nn' becomes 'yyyy-MM-dd hh:mm'.
    qt.replace('m', 'M').replace('n', 'm');
    return value.toString(qt);
}

}  // namespace tl::report
