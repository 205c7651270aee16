#include "shell/startup.h"

#include "platform/ui/error_box.h"
#include "shell/business_modules.h"
#include "shell/dm.h"
#include "shell/main_window.h"

#include <QApplication>

namespace tl::shell {

namespace {

bool g_terminate = false;
QList<QObject*> g_modules;

// A data module whose creation raises is reported and start-up goes on with the next.
template <class Module>
void create_module(QObject* owner) {
    try {
        g_modules << new Module(owner);
    } catch (...) {
        tl::ui::show_current_exception();
    }
}

void create_dm(QObject* owner) {
    DM = new TDM(owner);
    try {
        DM->create();
    } catch (...) {
        tl::ui::show_current_exception();
    }
}

}  // namespace

void request_terminate() {
    g_terminate = true;
    QCoreApplication::quit();
}

bool terminate_requested() { return g_terminate; }

void clear_terminate_request() { g_terminate = false; }

QList<QObject*> business_modules() { return g_modules; }

int run_client() {
    QObject* owner = qApp;
    frm_main = new Tfrm_main();
    create_dm(owner);
    create_module<TDM_ZL>(owner);
    create_module<TDM_JXC_XS>(owner);
    create_module<TDM_JXC_KC>(owner);
    create_module<TDM_A>(owner);
    create_module<TDM_H>(owner);
    create_module<TDM_JXC_CG>(owner);
    create_module<TDM_POS>(owner);
    create_module<TDM_GZ>(owner);
    create_module<TDM_XLH>(owner);
    create_module<TDM_CC>(owner);
    create_module<TDM_JXC_LY>(owner);
    create_module<TDM_JXC_ZUCHAI>(owner);
    create_module<TDM_SHENGCHAN>(owner);
    create_module<TDM_JXC_QTCHURU>(owner);
    create_navigation_panel();
    int code = 0;
    if (DM->db_connected && !g_terminate) {
        try {
            if (sign_in()) {
                frm_main->show();
                code = QApplication::exec();
            }
        } catch (...) {
            tl::ui::show_current_exception();
        }
    }
    delete frm_main.data();
    return code;
}

}  // namespace tl::shell
