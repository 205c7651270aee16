#pragma once
#include <QChar>
#include <QString>

namespace tl::ui {

// The Alt letter of each everyday command, one table for every window, so that a command
// runs on the same key wherever the operator meets it. No two commands share a letter, so
// no window carries one twice. A caption whose letter the system fixes keeps it; one where
// the letter was left to us takes it from here.

// The command's letter; null for a command the table does not hold.
QChar command_letter(const QString& command);

// "修改" -> "修改[&E]"; a command the table does not hold comes back as it is.
QString lettered(const QString& command);

// The command a lettered caption names: "修改[&E]" -> "修改", "操作员编码[&1]：" -> "操作员编码".
QString command_of(const QString& caption);

}  // namespace tl::ui
