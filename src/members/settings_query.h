#pragma once
// The base queries an installation keeps in a settings file beside the program
// ("set/h_chong.ini", "set/h_brith.ini"): section "sql", keys "sql_1" to "sql_9" joined
// with one blank between consecutive keys (a missing key reads as empty). The text
// comes from outside the program, so it runs only as one select, in a read transaction.
#include <QString>
#include <QVariantList>
#include <functional>

namespace tl::members {

QString settings_base_query(const QString& fileName);

// The file's base query with `tail` appended; refuses (after saying why) unless the whole
// is one select statement that names no way out of the reading role (read_only_query.h).
QString checked_settings_query(const QString& fileName, const QString& tail);

// Runs `open` (which opens the query) in a read transaction on the client's connection.
void open_read_only(const std::function<void()>& open);

}  // namespace tl::members
