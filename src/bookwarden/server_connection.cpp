/*
 * Turns a configuration into connection settings, tries them, and edits the server entry of the
 * configuration file. The trial starts from server_settings, so it reads the server text by the
 * same rules as other callers of that function.
 */
#include "bookwarden/server_connection.h"

#include "platform/os/program_dir.h"
#include "platform/ui/ini_file.h"

#include <QDir>
#include <QFile>

namespace tl::bookwarden {

tl::db::ConnectionSettings server_settings(const tl::shell::Config& config) {
    return tl::db::ConnectionSettings::fromServerText(config.server, config.user, config.password, {},
                                                      tl::os::program_dir() + "/data");
}

void test_server(const tl::shell::Config& config) {
    auto s = server_settings(config);
    if (s.engine == tl::db::Engine::Sqlite) {
        // mkpath also succeeds for a folder that already exists, and makes missing parents.
        if (!QDir().mkpath(s.sqliteFolder))
            throw tl::db::DbError(QStringLiteral("不能使用文件夹 %1。").arg(s.sqliteFolder),
                                  tl::db::DbErrorKind::ConnectionRefused, {}, {});
        return;
    }
    s.database = QStringLiteral("postgres");
    tl::db::Connection c;
    c.open(s);
}

void write_config_server(const QString& server) {
    const QString path = tl::shell::config_path();
    if (!QFile::exists(path)) {
        QFile file(path);
        // NewOnly fails rather than truncating a file that appeared after the check above.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner))
            throw tl::ui::IniWriteError(path);
    }
    tl::ui::IniFile(path).writeString("server", "server", server);
}

}  // namespace tl::bookwarden
