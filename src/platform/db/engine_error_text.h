#pragma once
// What the operator reads when an engine refuses for a cause outside the program: a full
// disk, a file that cannot be written, memory or connections run out. The engine's own
// words (English) go to the program's log beside the refused statement.
#include <QString>

namespace tl::db::detail {

// The Chinese text naming the cause of SQLite's extended result code `code`; "" when the
// refusal is the program's own (a statement or a constraint), whose text stays the engine's.
QString sqliteCauseText(int code);
// The same for a PostgreSQL SQLSTATE.
QString postgresCauseText(const QString& sqlState);

}  // namespace tl::db::detail
