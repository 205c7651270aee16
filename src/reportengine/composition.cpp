/*
 * Turns a stored report SQL into a runnable statement by plain text replacement: the condition and
 * grouping tail are joined in, and date and level tokens are filled.
 */
#include "reportengine/composition.h"

#include "reportengine/condition.h"

namespace tl::reportengine {

QString compose(Composition style, const QString& sql, const QString& condition, const QString& groupstr) {
    const QString tail = groupstr.isEmpty() ? QString() : ' ' + groupstr;
    if (style == Composition::Appended) return sql + condition + tail;
    // The tail goes in with the condition at each marker; a text without the marker comes back
    // unchanged.
    QString composed = sql;
    return composed.replace(QStringLiteral("tiaojian"), condition + tail, Qt::CaseInsensitive);
}

QString substitute_dates(const QString& sql, const QDate& begin, const QDate& end) {
    QString substituted = sql;
    substituted.replace(QStringLiteral("qcrq"), begin.toString(u"yyyy-MM-dd") + QStringLiteral(" 00:00:00"),
                        Qt::CaseInsensitive);
    substituted.replace(QStringLiteral("qmrq"), end.toString(u"yyyy-MM-dd") + QStringLiteral(" 23:59:59"),
                        Qt::CaseInsensitive);
    // This covers the whole string, so bars in text joined in beforehand become quotes too.
    return substituted.replace('|', '\'');
}

// Unlike the date tokens, the level token is matched case-sensitively.
QString substitute_level(const QString& sql, const QString& level) {
    QString substituted = sql;
    return substituted.replace(kLevelToken, QString::number(level_code_length(level)));
}

}  // namespace tl::reportengine
