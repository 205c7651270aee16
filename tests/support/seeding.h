#pragma once
// Rows a test puts into its account set (DM's connection) before it acts.
#include <QStringList>

namespace tl::test {

// Runs a ".sql" file (resource paths too) or statements, written as schema scripts are, in one transaction.
void seed(const QString& sql_file_or_statements);

// Adds the enabled operator `code` (empty password); its own role lists `role_menus` and sets `rights` ("bit_add").
void add_operator(const QString& code, const QStringList& role_menus, const QStringList& rights);

}  // namespace tl::test
