#pragma once
// On PostgreSQL a statement read from outside the program (a report definition) runs as its
// database's reading role: a role without login that may select the tables and views of the
// database's schema and run what every role may, and nothing more. The statement then
// reaches neither the server's files, nor other sessions, nor the server's settings,
// whatever the login given to the program may do. The role is named after the database's
// oid, which a rename keeps (a restore puts a set in another's place by renaming), and is
// dropped with its database.
#include "platform/db/connection.h"

namespace tl::db {

enum class ReadingRole { Ready, NotMade };

// Makes the reading role of the connection's database where it is missing and gives it
// what it lacks: SELECT on every table and view, and, where the login is a superuser,
// set_config taken from every role not granted it (a role could otherwise set its way
// back to the login). NotMade where the login may neither make the role nor take it;
// Ready on SQLite, where a read transaction is all a statement gets.
ReadingRole ensureReadingRole(Connection& c);

// In the connection's open transaction: the statements that follow run as the reading
// role until it ends. False, and nothing changes, where the database has no reading role
// that the login may take.
bool takeReadingRole(Connection& c);

// The reading role of the PostgreSQL database `oid`.
QString readingRoleName(qint64 oid);

// Drops the reading role of a database that was dropped, where there is one and the login
// may drop roles.
void dropReadingRole(Connection& c, qint64 oid);

}  // namespace tl::db
