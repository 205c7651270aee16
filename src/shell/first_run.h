#pragma once
#include "platform/db/reading_role.h"

#include <QString>
#include <optional>

namespace tl::shell {

// What the configuration program does when the client finds no config.ini.

// Sets up the catalog and the demo account set on the server, making whole what an
// earlier run or a lost database left behind, then writes config.ini for that server
// (the password scrambled) and drops a configuration the client had set aside. Raises
// DbError on failure, and config.ini is then as it was.
void configure_server(const QString& server, const QString& user, const QString& password);

// The same on the embedded engine in the program's data folder. A configuration in
// place or set aside as failed, other than this one, gives way only when the operator
// agrees to the question that says which it is; false when they did not.
bool configure_embedded_demo();

// What the run command asks before it starts the client: makes the demo set whole, as
// configure_server does, on the server config.ini names, when the demo set is the one the
// client opens (the catalog lists it first, or lists no set). Nothing, when there is no
// config.ini (the client's first start sets up) or the client opens another set, which is
// the operator's own; the demo set's reading role otherwise. Raises DbError on failure.
std::optional<tl::db::ReadingRole> repair_demo();

// The demo account set's database: "tlm_demo", unless the environment's TL_DEMO_DB
// names another (tests sharing one server use their own).
QString demo_db_name();
inline const QString kDemoSetName = QStringLiteral("演示帐套");

}  // namespace tl::shell
