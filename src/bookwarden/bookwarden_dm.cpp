#include "bookwarden/bookwarden_dm.h"

#include "bookwarden/server_connection.h"
#include "bookwarden/server_dialogs.h"
#include "bookwarden/sign_in_dialog.h"
#include "platform/ui/error_box.h"
#include "platform/ui/messages.h"

#include <QFile>

namespace tl::bookwarden {

TDM* DM = nullptr;

bool TDM::create() {
    if (!QFile::exists(tl::shell::config_path())) {
        TFrm_system_denglu_server first_run;
        first_run.exec();
        if (!QFile::exists(tl::shell::config_path())) return false;
    }
    config = tl::shell::read_config();
    try {
        test_server(config);
        catalog = std::make_unique<AccountSetCatalog>(server_settings(config));
        catalog->ensure();
    } catch (const tl::db::DbError& e) {
        tl::ui::show_message("联接失败!请重新设置服务器。", kTitle, tl::ui::Icon::Information);
        // Only a server that answered and refused these settings sends the next start to the
        // first-run dialog; one that could not be reached may be back then, and its login
        // (the password too) must still be there, as the client keeps it.
        if (e.kind() == tl::db::DbErrorKind::ConnectionRefused) QFile::remove(tl::shell::config_path());
        tl::ui::show_error_box(e.text());
        return false;
    }
    // The embedded engine has no login: whoever may read its files may change them. A user
    // line left from a server named before asks nothing of it.
    if (server_settings(config).engine == tl::db::Engine::Postgres && !config.user.isEmpty()) {
        TFrm_system_Denglu sign_in;
        if (sign_in.exec() != QDialog::Accepted) return false;
    }
    return true;
}

}  // namespace tl::bookwarden
