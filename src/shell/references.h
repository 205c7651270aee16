#pragma once
// Which tables refer to the rows of a master table, so that a master row still in use
// is not deleted ("本数据已经使用，不能删除！"). Each subsystem registers the columns of
// its tables that hold a master's autoid; a delete asks row_in_use.
#include <QString>

namespace tl::shell {

// `referring_table`.`column` holds an autoid of `master_table`. Registering the same
// reference again changes nothing. Names must be plain identifiers.
void register_reference(const QString& master_table, const QString& referring_table, const QString& column);

// Whether any registered reference to `master_table` names this autoid: one count on
// each referring table that exists in the open account set (DM's connection, no
// scratch query).
bool row_in_use(const QString& master_table, qint64 autoid);

// The references among the shell's own tables: operators and warehouse assignments
// to outlets, operators to roles, vouchers to their maker.
void register_shell_references();

}  // namespace tl::shell
