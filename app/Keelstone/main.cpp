// The configuration program the client starts when it finds no config.ini: sets up
// the embedded engine with a demo account set and starts the client again.
#include "platform/os/process.h"
#include "platform/ui/application.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/error_box.h"
#include "shell/first_run.h"

int main(int argc, char** argv) {
    tl::ui::Application app(argc, argv);
    QApplication::setApplicationName("Keelstone");
    try {
        tl::ui::BusyCursor busy;
        tl::shell::configure_embedded_demo();
    } catch (...) {
        tl::ui::show_current_exception();
        return 1;
    }
    return tl::os::start_program("Tradeloom") ? 0 : 1;
}
