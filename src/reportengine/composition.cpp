#include "reportengine/composition.h"

#include "reportengine/sql_literal.h"

namespace tl::reportengine {

QString compose(Composition style, const QString& sql, const QString& condition, const QString& groupstr) {
    const QString tail = groupstr.isEmpty() ? QString() : ' ' + groupstr;
    if (style == Composition::Appended) return sql + condition + tail;
    QString composed = sql;
    return composed.replace(QStringLiteral("tiaojian"), condition + tail, Qt::CaseInsensitive);
}

QString substitute_dates(const QString& sql, const QDate& begin, const QDate& end) {
    QString substituted = sql;
    substituted.replace('|', '\'');
    substituted.replace(QStringLiteral("qcrq"), SqlLiteral::timestamp(begin, "00:00:00"), Qt::CaseInsensitive);
    return substituted.replace(QStringLiteral("qmrq"), SqlLiteral::timestamp(end, "23:59:59"), Qt::CaseInsensitive);
}

}  // namespace tl::reportengine
