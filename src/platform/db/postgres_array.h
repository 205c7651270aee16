#pragma once
// A list of values bound as one parameter on PostgreSQL: the text of an array ("{...}")
// that the statement casts (`cast(? as text[])`) and unnests. A list of any length then
// costs one statement and one plan, and its elements, quoted, are never SQL.
#include <QString>
#include <QVariantList>

namespace tl::db {

// Each element as `bindable` gives it to a statement (dates as text, flags as 0/1), numbers
// with every digit a double holds, null as NULL.
QString postgresArray(const QVariantList& values);
QString postgresArray(const QStringList& values);

}  // namespace tl::db
