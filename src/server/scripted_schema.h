#pragma once
#include "platform/db/connection.h"

namespace tl::server {

// A database whose schema grows by scripts shipped with the program. Every script runs
// once per database, and the table sys_schema_script records it by its name relative to
// `root` ("schema/40_shell_keys.sql"), so an older database gets exactly the scripts it
// lacks when it is next opened.
struct ScriptedSchema {
    QString root;           // resource folder, e.g. ":/server"
    QStringList folders;    // sub-folders of root: every pending script of the first, then of the next
    QString baselineTable;  // a table that every database made before scripts were recorded has
    QStringList baseline;   // the scripts such a database has (its record starts with them)
};

// Every script of the schema, in the order they apply: the record of a database that has them all.
QStringList all_scripts(const ScriptedSchema& schema);

// The scripts the open database lacks, in the order they apply.
QStringList pending_scripts(tl::db::Connection& c, const ScriptedSchema& schema);

// Applies the pending scripts in one transaction and records them: all of them on an
// empty database. Either every pending script is in place afterwards or none is. Two
// programs opening one older database at once apply them once.
void apply_pending_scripts(tl::db::Connection& c, const ScriptedSchema& schema);

}  // namespace tl::server
