#include "platform/db/refused_column.h"

#include <QRegularExpression>
#include <QSet>

#include <cmath>
#include <functional>

namespace tl::db::detail {

namespace {

using Fits = std::function<bool(const QVariant&)>;

bool isText(const QVariant& v) { return v.typeId() == QMetaType::QString; }

// The value a message quotes: `invalid input syntax for type date: "2024-13-45"`.
QString quotedValue(const QString& message) {
    static const QRegularExpression quoted(QStringLiteral("\"([^\"]*)\""));
    return quoted.match(message).captured(1);
}

Fits quoting(const QString& value) {
    return [value](const QVariant& v) { return !v.isNull() && v.toString().trimmed() == value.trimmed(); };
}

// The test a bound value meets when it is the one the server refused; none for other refusals.
Fits fitsRefusal(const QString& state, const QString& message, const QString& detail) {
    if (state == u"22001") {
        static const QRegularExpression length(QStringLiteral("\\((\\d+)\\)"));
        const QRegularExpressionMatch m = length.match(message);
        if (!m.hasMatch()) return {};
        const qsizetype limit = m.captured(1).toLongLong();
        return [limit](const QVariant& v) { return isText(v) && v.toString().size() > limit; };
    }
    if (state == u"22003") {
        static const QRegularExpression bound(QStringLiteral("less than 10\\^(\\d+)"));
        if (const QRegularExpressionMatch m = bound.match(detail); m.hasMatch()) {
            const double limit = std::pow(10.0, m.captured(1).toInt());
            return [limit](const QVariant& v) {
                bool number = false;
                const double d = v.toDouble(&number);
                return number && !v.isNull() && std::fabs(d) >= limit;
            };
        }
        if (const QString value = quotedValue(message); !value.isEmpty()) return quoting(value);
        return {};
    }
    if (state == u"22007" || state == u"22008") {
        if (const QString value = quotedValue(message); !value.isEmpty()) return quoting(value);
        return {};
    }
    return {};
}

// The name that ends just before `end`, past blanks: `"name"`, `name` or `T.name` give name.
QString nameBefore(const QString& text, qsizetype end) {
    while (end > 0 && text[end - 1].isSpace()) --end;
    if (end > 0 && text[end - 1] == u'"') {
        const qsizetype open = text.lastIndexOf(u'"', end - 2);
        return open < 0 ? QString() : text.mid(open + 1, end - open - 2);
    }
    qsizetype start = end;
    while (start > 0 && (text[start - 1].isLetterOrNumber() || text[start - 1] == u'_')) --start;
    return text.mid(start, end - start);
}

// The `index`-th column of the insert's column list that ends before the VALUES at `values`.
QString listedColumn(const QString& text, qsizetype values, int index) {
    qsizetype close = values;
    while (close > 0 && text[close - 1].isSpace()) --close;
    if (close == 0 || text[close - 1] != u')') return {};
    const qsizetype open = text.lastIndexOf(u'(', close - 1);
    if (open < 0) return {};
    const QStringList names = text.mid(open + 1, close - 1 - open - 1).split(u',');
    if (index >= names.size()) return {};
    const QString name = names[index].trimmed();
    return nameBefore(name, name.size());
}

// The column the '?' at `mark` is written into.
QString columnAt(const QString& text, qsizetype mark) {
    static const QRegularExpression valuesWord(QStringLiteral("\\bvalues\\s*$"),
                                               QRegularExpression::CaseInsensitiveOption);
    int depth = 0;
    int commas = 0;  // before the '?' in its own group: its place there
    for (qsizetype i = mark - 1; i >= 0; --i) {
        const QChar c = text[i];
        if (c == u'\'' || c == u'"') {  // past a quoted text or name
            i = text.lastIndexOf(c, i - 1);
            if (i < 0) return {};
        } else if (c == u')') {
            ++depth;
        } else if (c == u'(' && depth > 0) {
            --depth;
        } else if (c == u'(') {
            // the group the '?' stands in: a row of VALUES, or a function's arguments
            const QRegularExpressionMatch values = valuesWord.match(text.left(i));
            if (values.hasMatch()) return listedColumn(text, values.capturedStart(), commas);
            qsizetype before = i;
            while (before > 0 && text[before - 1].isSpace()) --before;
            if (before > 0 && text[before - 1] == u',') {  // a later row of VALUES
                const qsizetype first = text.left(i).lastIndexOf(
                    QRegularExpression(QStringLiteral("\\bvalues\\s*\\("), QRegularExpression::CaseInsensitiveOption));
                return first < 0 ? QString() : listedColumn(text, first, commas);
            }
            const QString function = nameBefore(text, i);
            if (function.isEmpty() || function.compare(QLatin1String("in"), Qt::CaseInsensitive) == 0) return {};
            commas = 0;  // the value is an argument: the call's place counts
        } else if (depth == 0 && c == u',') {
            ++commas;
        } else if (depth == 0 && c == u'=' && commas == 0) {
            if (i > 0 && QStringLiteral("<>!").contains(text[i - 1])) return {};
            return nameBefore(text, i);
        }
    }
    return {};
}

}  // namespace

QString refusedColumn(const QString& statement, const QVector<qsizetype>& at, const QVector<int>& bindings,
                      const QVariantList& values, const QString& sqlState, const QString& message,
                      const QString& detail) {
    const Fits fits = fitsRefusal(sqlState, message, detail);
    if (!fits) return {};
    QSet<QString> columns;
    for (qsizetype k = 0; k < at.size() && k < bindings.size(); ++k)
        if (fits(values.value(bindings[k]))) columns.insert(columnAt(statement, at[k]));
    return columns.size() == 1 ? *columns.cbegin() : QString();
}

}  // namespace tl::db::detail
