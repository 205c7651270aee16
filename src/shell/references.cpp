/*
 * Asks the server's reference registry about rows over DM's adoc_main connection, and registers
 * csys_user.roleid as referring to csys_role.
 */
#include "shell/references.h"

#include "shell/dm.h"

namespace tl::shell {

bool row_in_use(const QString& master_table, qint64 autoid) {
    return tl::server::row_in_use(*DM->adoc_main, master_table, autoid);
}

void register_shell_references() { register_reference("csys_role", "csys_user", "roleid"); }

}  // namespace tl::shell
