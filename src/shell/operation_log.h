#pragma once
// The operation log csys_log: who opened what, from which computer. The row's time
// comes from the server's column default.
#include <QString>

namespace tl::shell {

// Inserts one row (on DM->adoq_pub) for the signed-in operator on this workstation: the
// operator's code and name, the computer name and IP address, and `text`, the action.
// The action is the only argument, so no caller can hand over the parts in another
// order. A failing insert raises to the caller, so a command that logs before opening
// its window opens nothing.
void write_log(const QString& text);

// Removes the rows older than 60 days, counted to the second from the server's clock.
void purge_operation_log();

}  // namespace tl::shell
