#pragma once
// How a report's statement is made of its stored SQL, the condition and the grouping tail.
#include <QDate>
#include <QString>

namespace tl::reportengine {

enum class Composition {
    Appended,  // stored SQL, condition, grouping tail
    Marker,    // condition and grouping tail in place of every "tiaojian" (any case)
};

QString compose(Composition style, const QString& sql, const QString& condition, const QString& groupstr);

// The substitution style: "qcrq" becomes the quoted from-date at 00:00:00, "qmrq" the
// quoted to-date at 23:59:59, and every "|" a single quote.
QString substitute_dates(const QString& sql, const QDate& begin, const QDate& end);

}  // namespace tl::reportengine
