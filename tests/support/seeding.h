#pragma once
// Rows a test puts into its account set (DM's connection) before it acts.
#include <QStringList>

namespace tl::test {

// Runs a script file (a name ending in ".sql", resource paths included) or the given
// statements, written as the schema scripts are (engine words, "-- sqlite only"), in
// one transaction.
void seed(const QString& sql_file_or_statements);

// Adds the enabled operator `code` (name `code`, empty password, the first outlet) with a
// role of its own that lists the main-menu items `role_menus` and grants the rights
// `rights`, csys_role's columns ("bit_add", "bit_sh", ...).
void add_operator(const QString& code, const QStringList& role_menus, const QStringList& rights);

}  // namespace tl::test
