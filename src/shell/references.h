#pragma once
// Which tables refer to the rows of a master table (server/references.h), asked on the
// account set the client works on: a master row still in use is not deleted
// ("本数据已经使用，不能删除！").
#include "server/references.h"

#include <QString>

namespace tl::shell {

using tl::server::register_reference;

// Whether any registered reference to `master_table` names this autoid, in the open
// account set (DM's connection, no scratch query).
bool row_in_use(const QString& master_table, qint64 autoid);

// The references among the shell's own tables beside those named by their column
// (server/references.h): operators to roles.
void register_shell_references();

}  // namespace tl::shell
