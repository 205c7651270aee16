#pragma once
// Files of the first backup version held each row as a list of values; a restore reads
// them in the rows' text form of today's files.
#include <QDataStream>

namespace tl::bookwarden {

// Reads up to a few thousand of the `rowsLeft` rows of a table of `columns` columns into
// `rows` (text form) and `count`; false when none are left. DbError when a row has
// another width.
bool read_v1_rows(QDataStream& in, qsizetype columns, quint64& rowsLeft, QByteArray& rows, quint64& count);

}  // namespace tl::bookwarden
