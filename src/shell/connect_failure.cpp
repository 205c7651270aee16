#include "shell/connect_failure.h"

#include <QStringList>

namespace tl::shell {

bool configuration_refused(const tl::db::DbError& error) {
    // Read from the driver's text: a failed log-in reaches the client without its SQLSTATE
    // (28000, 28P01, 3D000 and 42501), so the server's refusals are known by their words,
    // and the embedded engine's missing database file by its own.
    static const QStringList refusals{
        "authentication failed",  // wrong password, or a peer or ident login refused
        "no password supplied",
        "no pg_hba.conf entry",  // this host or login is not allowed in
        "does not exist",        // the role, or the catalog database
        "permission denied for database",
    };
    for (const QString& refusal : refusals)
        if (error.text().contains(refusal, Qt::CaseInsensitive)) return true;
    return false;
}

}  // namespace tl::shell
