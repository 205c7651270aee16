#include "shell/first_run.h"

#include "platform/os/program_dir.h"
#include "platform/ui/ini_file.h"
#include "server/account_sets.h"
#include "shell/dm.h"

#include <QDir>
#include <QFile>

namespace tl::shell {

void configure_embedded_demo() {
    const QString folder = tl::os::program_dir() + "/data";
    QDir().mkpath(folder);
    const auto server = tl::db::ConnectionSettings::fromServerText("sqlite", {}, {}, {}, folder);
    if (!tl::db::server_admin::databaseExists(server, kDemoDbName))
        tl::server::create_account_set(server, kDemoDbName, kDemoSetName);
    tl::ui::IniFile ini(config_path());
    ini.beginUpdate();
    ini.writeString("server", "server", "sqlite");
    ini.writeString("user", "user", "");
    ini.writeString("pass", "pass", "");
    ini.writeString("mdb", "mdb", "caiwu");
    ini.endUpdate();
}

}  // namespace tl::shell
