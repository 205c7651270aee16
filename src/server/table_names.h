#pragma once
// Table and column names that the program pastes into statements.
#include "platform/db/connection.h"

namespace tl::server {

// Whether the open database has this table (names compare without regard to case).
bool table_exists(tl::db::Connection& c, const QString& table);

// The tables of the open database that hold data of their own, in name order: on SQLite
// not the search indexes (virtual tables and their shadow tables), which PostgreSQL does
// without and which their tables' triggers fill; on both not tables_kept_by_triggers().
QStringList table_names(tl::db::Connection& c);

// The tables that triggers keep from other tables' rows: the stock ledger's month and year
// sums. Loading the ledger brings them back, so no backup holds them; whatever empties the
// ledger empties them after it, once the ledger's triggers have run.
const QStringList& tables_kept_by_triggers();

// The stock ledger's tables, whose triggers keep tables_kept_by_triggers() and each sales
// delivery line's cost. A load of whole tables (a restore, whose lines bring their costs as
// they were kept) may go without those triggers and then refill the kept tables once.
const QStringList& ledger_tables();
// Empties tables_kept_by_triggers() and fills them from the ledger's rows in one statement
// each: what the ledger's triggers would have given them, row by row.
void refill_tables_kept_by_triggers(tl::db::Connection& c);

// One column of a table, by the names the database gives them.
struct TableColumn {
    QString table;
    QString column;
};

// The columns of table_names(c), table by table in name order, read from the schema.
QVector<TableColumn> table_columns(tl::db::Connection& c);

// The name itself when it is a plain identifier; DbError otherwise, so that a name
// never carries anything else into a statement.
const QString& checked_identifier(const QString& name);

}  // namespace tl::server
