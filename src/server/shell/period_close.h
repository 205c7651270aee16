#pragma once
// The document tables a period close freezes. Each document kind registers its header
// table (with the column holding the document's date) when its procedures register;
// jxc_jiezhang and jxc_jiezhang_fan then set and clear bit_jz on every registered table.
#include <QString>

namespace tl::server {

// Adds the table, or gives an already registered one this date column. Both names must
// be plain identifiers (they become part of the statements).
void register_closable_table(const QString& table, const QString& date_column);
void unregister_closable_table(const QString& table);

}  // namespace tl::server
