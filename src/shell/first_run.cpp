#include "shell/first_run.h"

#include "platform/os/program_dir.h"
#include "platform/ui/ini_file.h"
#include "server/account_sets.h"
#include "shell/config_password.h"
#include "shell/dm.h"

#include <QDir>

namespace tl::shell {

void configure_server(const QString& serverText, const QString& user, const QString& password) {
    const QString folder = tl::os::program_dir() + "/data";
    const auto server = tl::db::ConnectionSettings::fromServerText(serverText, user, password, {}, folder);
    if (server.engine == tl::db::Engine::Sqlite) QDir().mkpath(server.sqliteFolder);
    if (!tl::db::server_admin::databaseExists(server, kDemoDbName))
        tl::server::create_account_set(server, kDemoDbName, kDemoSetName);
    tl::ui::IniFile ini(config_path());
    ini.beginUpdate();
    ini.writeString("server", "server", serverText);
    ini.writeString("user", "user", user);
    ini.writeString("pass", "pass", password.isEmpty() ? QString() : encode_config_password(password, config_password_key()));
    ini.writeString("mdb", "mdb", "caiwu");
    ini.endUpdate();
}

void configure_embedded_demo() { configure_server("sqlite", {}, {}); }

}  // namespace tl::shell
