#pragma once
#include "platform/db/connection.h"
#include "shell/config_file.h"

namespace tl::bookwarden {

// Every box of the administration program is titled so.
inline const QString kTitle = QStringLiteral("澜石系列软件");
// The program's title, which the two server dialogs' boxes carry.
inline const QString kProgramTitle = QStringLiteral("系统配置");

// The server that a configuration names (the embedded engine keeps its files in data/
// beside the program unless the configuration names a folder).
tl::db::ConnectionSettings server_settings(const tl::shell::Config& config);

// Tries the configuration: a PostgreSQL server must take the login on its maintenance
// database; the embedded engine's folder must exist or be made. DbError otherwise, of the
// kind ConnectionRefused where the settings are wrong (not where the server is away).
void test_server(const tl::shell::Config& config);

// Writes only the server entry of config.ini, making the file when it is missing.
void write_config_server(const QString& server);

}  // namespace tl::bookwarden
