/*
 * Makes the SQL literals for report conditions: text is quoted, while numbers and dates are
 * returned only if they parse.
 */
#include "reportengine/sql_literal.h"

#include <QRegularExpression>

namespace tl::reportengine {

QString SqlLiteral::text(const QString& value) {
    QString doubled = value;
    doubled.replace('\'', QStringLiteral("''"));
    return '\'' + doubled + '\'';
}

QString SqlLiteral::pattern(const QString& value) const {
    if (!likeEscapesBackslash_) return value;
    QString escaped = value;
    // Without this doubling, a typed a\b would lose its backslash where LIKE treats it as an
    // escape.
    return escaped.replace('\\', QStringLiteral("\\\\"));
}

// Typing O'Neil gives '%O''Neil%'.
QString SqlLiteral::contains(const QString& value) const { return text('%' + pattern(value) + '%'); }

QString SqlLiteral::startsWith(const QString& value) const { return text(pattern(value) + '%'); }

std::optional<QString> SqlLiteral::number(const QString& value) {
    // Accepts 5, -12.5, 5. and .5, but not 1e5 or 1,000, so the result can stand unquoted in the
    // SQL.
    static const QRegularExpression kNumber(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    const QString trimmed = value.trimmed();
    if (!kNumber.match(trimmed).hasMatch()) return std::nullopt;
    return trimmed;
}

std::optional<QString> SqlLiteral::date(const QString& value) {
    const QDate day = QDate::fromString(value.trimmed(), QStringLiteral("yyyy-MM-dd"));
    if (!day.isValid()) return std::nullopt;
    // Written from the parsed day, so an impossible date such as 2023-02-29 is refused first.
    return text(day.toString(QStringLiteral("yyyy-MM-dd")));
}

QString SqlLiteral::timestamp(const QDate& day, const QString& timeOfDay) {
    return text(day.toString(QStringLiteral("yyyy-MM-dd")) + ' ' + timeOfDay);
}

}  // namespace tl::reportengine
