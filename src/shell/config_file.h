#pragma once
#include <QString>

namespace tl::shell {

// config.ini beside the program: the server ("sqlite", "sqlite:<folder>" or a PostgreSQL
// host[:port]), the login and its password.
QString config_path();
// A configuration the server refused, set aside by the client so that the configuration
// program, which the next start runs, can say which one failed and why.
QString failed_config_path();

struct Config {
    QString server;
    QString user;
    QString password;  // as typed; config.ini keeps it scrambled
};

// Missing values read as empty.
Config read_config(const QString& path = config_path());
// Replaces config.ini in one step (a program killed meanwhile leaves the old file or the
// new one, never a part), readable by its owner only.
void write_config(const Config& config);

// Moves config.ini to failed_config_path() and notes the reason there.
void set_config_aside(const QString& reason);
// The failed configuration's reason; empty when none was set aside.
QString failed_config_reason();

}  // namespace tl::shell
