#include "client/register_client.h"
#include "platform/ui/application.h"
#include "server/account_sets.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
    tl::ui::Application app(argc, argv);
    QApplication::setApplicationName("Tradeloom");
    tl::server::register_procedures();
    tl::client::register_client();
    return tl::shell::run_client();
}
