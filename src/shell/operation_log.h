#pragma once
// The operation log csys_log: who opened what, from which computer. The row's time
// comes from the server's column default.
#include <QString>

namespace tl::shell {

// Inserts one row (on DM->adoq_pub). A failing insert raises to the caller, so a
// command that logs before opening its window opens nothing.
void write_log(const QString& usercode, const QString& username, const QString& computer, const QString& ip,
               const QString& text);

// write_log for the signed-in operator on this workstation.
void write_log(const QString& text);

// Removes the rows older than 60 days, counted to the second from the server's clock.
void purge_operation_log();

}  // namespace tl::shell
