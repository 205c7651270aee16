#pragma once
#include <QString>

namespace tl::shell {

// What the configuration program does when the client finds no config.ini: points
// config.ini at the embedded engine in the program's data folder, creates the catalog
// and the demo account set there when they are missing. Raises DbError on failure
// (config.ini is then not left behind).
void configure_embedded_demo();

inline const QString kDemoDbName = QStringLiteral("tlm_demo");
inline const QString kDemoSetName = QStringLiteral("演示帐套");

}  // namespace tl::shell
