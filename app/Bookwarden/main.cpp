// The administration program: the settings file, the catalog and its account sets,
// backup and restore. Started by the client's 新增帐套, or on its own.
#include "bookwarden/bookwarden_dm.h"
#include "bookwarden/main_window.h"
#include "platform/ui/application.h"
#include "server/account_sets.h"

int main(int argc, char** argv) {
    tl::ui::Application app(argc, argv);
    QApplication::setApplicationName("系统配置");
    tl::server::register_procedures();
    tl::bookwarden::TDM dm;
    tl::bookwarden::DM = &dm;
    // Without settings that connect and a sign-in there is nothing to administer.
    if (!dm.create()) return 0;
    tl::bookwarden::TFrm_bookwarden window;
    window.showMaximized();
    return app.exec();
}
