#include "platform/db/stored_date.h"

#include <QDate>
#include <QTime>

namespace tl::db {

bool isStoredDateTime(const QString& text) {
    static const QString pattern = QStringLiteral("0000-00-00 00:00:00");
    if (text.size() != pattern.size()) return false;
    for (qsizetype k = 0; k < text.size(); ++k)
        if (pattern[k] == u'0' ? (text[k] < u'0' || text[k] > u'9') : text[k] != pattern[k]) return false;
    const auto number = [&](int from, int length) { return QStringView(text).mid(from, length).toInt(); };
    return QDate(number(0, 4), number(5, 2), number(8, 2)).isValid() &&
           QTime(number(11, 2), number(14, 2), number(17, 2)).isValid();
}

}  // namespace tl::db
