#pragma once
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <optional>

namespace tl::db {

// Whether `text` is a date-time in the one form dates are stored in, "yyyy-MM-dd hh:mm:ss",
// naming a real day and time: such a value goes on as it is, without a date-time of the
// local time zone being made of it.
bool isStoredDateTime(const QString& text);

// The day and time written in a form dates are stored in, "yyyy-MM-dd" or
// "yyyy-MM-dd hh:mm:ss", read digit by digit as a date-time of `zone`: an invalid one when
// that day or time does not exist, nothing when the text has another form.
std::optional<QDateTime> readStoredDate(QStringView text, Qt::TimeSpec zone);

}  // namespace tl::db
