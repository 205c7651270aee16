#pragma once
#include <QString>

namespace tl::shell {

// What the configuration program does when the client finds no config.ini: creates
// the catalog and the demo account set on the server when they are missing, then
// writes config.ini for that server (the password scrambled). Raises DbError on
// failure, and config.ini is then not written.
void configure_server(const QString& server, const QString& user, const QString& password);
// The embedded engine in the program's data folder.
void configure_embedded_demo();

inline const QString kDemoDbName = QStringLiteral("tlm_demo");
inline const QString kDemoSetName = QStringLiteral("演示帐套");

}  // namespace tl::shell
