#pragma once
// The document tables a period close freezes. Each document kind registers its header
// table (with the column holding the document's date) when its procedures register;
// jxc_jiezhang and jxc_jiezhang_fan then set and clear bit_jz on every registered table.
#include <QString>
#include <optional>

namespace tl::db {
class Connection;
}

namespace tl::server {

// Adds the table, or gives an already registered one this date column. Both names must
// be plain identifiers (they become part of the statements).
void register_closable_table(const QString& table, const QString& date_column);
void unregister_closable_table(const QString& table);

// The column holding the date of the registered `table`'s rows; none for a table the
// period close does not cover.
std::optional<QString> closable_date_column(const QString& table);

// Whether document `dh` of the registered `table` is dated in a period a close left closed,
// whenever the document was made: approval then moves nothing in it. False for a table the
// period close does not cover.
bool dated_in_closed_period(tl::db::Connection& c, const QString& table, const QString& dh);
// The same as a column of another statement, 1 when closed, with dh its one marker; none
// for a table the period close does not cover.
std::optional<QString> closed_period_column(const QString& table);

}  // namespace tl::server
