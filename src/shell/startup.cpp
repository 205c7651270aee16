#include "shell/startup.h"

#include "platform/ui/guarded.h"
#include "shell/config_file.h"
#include "shell/data_modules.h"
#include "shell/dm.h"
#include "shell/main_window.h"

#include <QApplication>
#include <QFile>

namespace tl::shell {

namespace {

bool g_terminate = false;

// How the client ends when no operator signed in: no connection, a sign-in cancelled or
// failed. Whoever started it (a script, a desktop entry) learns that it did not run.
constexpr int kNotSignedIn = 1;

void create_dm(QObject* owner) {
    DM = new TDM(owner);
    tl::ui::run_guarded([] { DM->create(); });
}

}  // namespace

void request_terminate() {
    g_terminate = true;
    QCoreApplication::quit();
}

bool terminate_requested() { return g_terminate; }

void clear_terminate_request() { g_terminate = false; }

int run_client() {
    QObject* owner = qApp;
    // Without config.ini the configuration program takes over and starts the client again.
    const bool handed_over = !QFile::exists(config_path());
    frm_main = new Tfrm_main();
    create_dm(owner);
    create_data_modules(owner);
    create_navigation_panel();
    int code = handed_over ? 0 : kNotSignedIn;
    if (DM->db_connected && !g_terminate) {
        tl::ui::run_guarded([&] {
            if (!sign_in()) return;
            frm_main->show();
            code = QApplication::exec();
        });
    }
    delete frm_main.data();
    return code;
}

}  // namespace tl::shell
