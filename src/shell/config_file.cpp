/*
 * Keeps the client's connection settings in config.ini and moves a refused configuration out of
 * the way. The password passes through the scrambler in both directions, so callers deal with
 * plain text. Saving builds a complete sibling file and renames it over the old one. Setting aside
 * moves config.ini to the .failed name and adds the reason there, which failed_config_reason()
 * later reads back.
 */
#include "shell/config_file.h"

#include "platform/os/owner_only.h"
#include "platform/os/program_dir.h"
#include "platform/ui/ini_file.h"
#include "shell/config_password.h"

#include <QFile>
#include <cstdio>

namespace tl::shell {

QString config_path() { return tl::os::program_dir() + "/config.ini"; }

QString failed_config_path() { return config_path() + ".failed"; }

Config read_config(const QString& path) {
    const tl::ui::IniFile ini(path);
    Config c;
    c.server = ini.readString("Server", "server");
    c.user = ini.readString("user", "user");
    const QString stored = ini.readString("pass", "pass");
    if (!stored.isEmpty()) c.password = decode_config_password(stored, config_password_key());
    return c;
}

void write_config(const Config& config) {
    // Written beside it first, then renamed over it.
    const QString fresh = config_path() + ".new";
    // NewOnly below refuses an existing file, so a leftover from an interrupted save would block
    // this one.
    QFile::remove(fresh);
    QFile file(fresh);
    // Created empty with owner-only permissions before the password is written into it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, tl::os::kOwnerOnly)) throw tl::ui::IniWriteError(fresh);
    file.close();
    {
        tl::ui::IniFile ini(fresh);
        ini.beginUpdate();
        ini.writeString("server", "server", config.server);
        ini.writeString("user", "user", config.user);
        // An empty password is stored as an empty value, not as a lone seed pair; read_config()
        // then skips decoding.
        ini.writeString("pass", "pass",
                        config.password.isEmpty() ? QString()
                                                  : encode_config_password(config.password, config_password_key()));
        ini.writeString("mdb", "mdb", "caiwu");
        ini.endUpdate();
    }
    // On POSIX systems std::rename replaces an existing target, which QFile::rename refuses to do.
    if (std::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(config_path()).constData()) != 0)
        throw tl::ui::IniWriteError(config_path());
}

void set_config_aside(const QString& reason) {
    // QFile::rename does not overwrite, so an earlier failed configuration has to go first.
    QFile::remove(failed_config_path());
    if (!QFile::rename(config_path(), failed_config_path())) {
        // Even when it cannot be moved, config.ini must go: TDM::create() starts the configuration
        // program only when the file is missing.
        QFile::remove(config_path());
        return;
    }
    QFile::setPermissions(failed_config_path(), tl::os::kOwnerOnly);
    try {
        // simplified() turns line breaks into single spaces, so a driver message of several lines
        // fits one ini value.
        tl::ui::IniFile(failed_config_path()).writeString("failed", "reason", reason.simplified());
    } catch (const tl::ui::IniWriteError&) {
        // The reason only helps the operator; the configuration is set aside all the same.
    }
}

QString failed_config_reason() { return tl::ui::IniFile(failed_config_path()).readString("failed", "reason"); }

}  // namespace tl::shell
