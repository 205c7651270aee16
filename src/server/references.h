#pragma once
// Which tables refer to the rows of a master table, so that a master row still in use
// is not deleted ("本数据已经使用，不能删除！"). The columns that name an outlet, an
// operator, a goods item, a warehouse, a money account and the dictionaries the lines
// carry are named alike wherever they stand (`wid`, `uid`, `hid`, `ckid`, `zhid`, `bmid`,
// `sellid`...): every table of the account set that has one counts, read from the schema
// at each check, so a table a new script adds needs no registration. A column whose name
// alone does not say its master (a document's partner `kid`, a goods item's `h_Jid`) is
// registered by whoever owns its table: a document kind when its procedures register, a
// master list its own.
#include "platform/db/connection.h"

#include <QVector>

namespace tl::server {

// `referring_table`.`column` holds an autoid of `master_table`. Registering the same
// reference again changes nothing. Names must be plain identifiers.
void register_reference(const QString& master_table, const QString& referring_table, const QString& column);

// One table's column that names rows of a master table.
struct Reference {
    QString master;
    QString table;
    QString column;
};

// Every reference that row_in_use counts in the database of `c`: the registered ones
// whose table exists and, for each master, each table's column named as its rows are
// named, but for the master's own table and the rows that go with a master row when it
// is deleted (a goods item's units, attributes and search grams).
QVector<Reference> references_in(tl::db::Connection& c);

// Whether any reference to `master_table` names this autoid.
bool row_in_use(tl::db::Connection& c, const QString& master_table, qint64 autoid);

}  // namespace tl::server
