#include "platform/ui/application.h"
#include "server/account_sets.h"
#include "shell/report_functions.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
    tl::ui::Application app(argc, argv);
    QApplication::setApplicationName("Tradeloom");
    tl::server::register_procedures();
    tl::shell::register_report_functions();
    return tl::shell::run_client();
}
