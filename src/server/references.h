#pragma once
// Which tables refer to the rows of a master table, so that a master row still in use
// is not deleted ("本数据已经使用，不能删除！"). Whoever owns a table registers the columns
// of it that hold a master's autoid: a document kind its header's outlet and operators
// when its procedures register, a master list its own, a delete asks row_in_use.
#include "platform/db/connection.h"

namespace tl::server {

// `referring_table`.`column` holds an autoid of `master_table`. Registering the same
// reference again changes nothing. Names must be plain identifiers.
void register_reference(const QString& master_table, const QString& referring_table, const QString& column);

// The outlet (wid) and the maker (uid) of the rows of a document table, and its approver
// (shid) when `approved` says the table has one.
enum class Approver { No, Yes };
void register_outlet_and_operators(const QString& table, Approver approved);

// Whether any registered reference to `master_table` names this autoid: one count on
// each referring table that exists in the database of `c`.
bool row_in_use(tl::db::Connection& c, const QString& master_table, qint64 autoid);

}  // namespace tl::server
