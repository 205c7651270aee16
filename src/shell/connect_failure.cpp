#include "shell/connect_failure.h"

#include <QStringList>

namespace tl::shell {

bool configuration_refused(const tl::db::DbError& error) {
    // Read from the driver's text for now: the server's refusals as PostgreSQL words
    // them (SQLSTATE 28000, 28P01, 3D000 and 42501 at log-in) and the embedded engine's
    // missing database file. Once DbError carries the engine's error code, this
    // function asks that instead.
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
