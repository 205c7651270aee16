#pragma once
// A list of values bound as one parameter on PostgreSQL: the text of an array ("{...}")
// that the statement casts (`cast(? as text[])`) and unnests. A list of any length then
// costs one statement and one plan, and its elements, quoted, are never SQL.
#include "platform/db/connection.h"
#include "platform/db/sql_condition.h"

#include <QString>
#include <QVariantList>
#include <QVector>

namespace tl::db {

// Each element as `bindable` gives it to a statement (dates as text, flags as 0/1), numbers
// with every digit a double holds, null as NULL.
QString postgresArray(const QVariantList& values);
QString postgresArray(const QStringList& values);
// One element as postgresArray writes it, unquoted, to bind on its own; null as null.
QVariant postgresElement(const QVariant& value);

// "in (...)" over `keys`: on PostgreSQL one array, so any number of keys is one plan; on
// SQLite a placeholder a key.
SqlCondition inKeys(Engine engine, const QVector<qint64>& keys);

}  // namespace tl::db
