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

// The substitution style: "qcrq" becomes the from-date at 00:00:00, "qmrq" the to-date at
// 23:59:59, and then every "|" a single quote, so a stored SQL quotes a date by writing
// |qcrq|. The dates come from the window's pickers, never from typed text.
QString substitute_dates(const QString& sql, const QDate& begin, const QDate& end);

// The token a stored SQL writes where the code length of the category level belongs.
inline const QString kLevelToken = QStringLiteral("jibie_len");

// The SQL with every level token replaced by the code length of `level` (一级 … 五级:
// 4, 7, 10, 13, 16; empty or any other text: 4). Nothing else of the SQL changes.
QString substitute_level(const QString& sql, const QString& level);

}  // namespace tl::reportengine
