#include "shell/startup.h"

#include "platform/ui/guarded.h"
#include "shell/data_modules.h"
#include "shell/dm.h"
#include "shell/main_window.h"

#include <QApplication>

namespace tl::shell {

namespace {

bool g_terminate = false;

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
    frm_main = new Tfrm_main();
    create_dm(owner);
    create_data_modules(owner);
    create_navigation_panel();
    int code = 0;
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
