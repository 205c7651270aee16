#pragma once
#include <QString>

namespace tl::db {

// Whether `text` is a date-time in the one form dates are stored in, "yyyy-MM-dd hh:mm:ss",
// naming a real day and time: such a value goes on as it is, without a date-time of the
// local time zone being made of it.
bool isStoredDateTime(const QString& text);

}  // namespace tl::db
