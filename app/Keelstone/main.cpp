// The configuration program the client starts when it finds no config.ini. Without
// arguments it sets up the embedded engine with a demo account set; with
// --server HOST[:PORT] --user USER it uses that PostgreSQL server, reading the
// password from standard input. Then it starts the client again.
#include "platform/os/process.h"
#include "platform/ui/application.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/error_box.h"
#include "shell/first_run.h"

#include <QCommandLineParser>
#include <QTextStream>

int main(int argc, char** argv) {
    tl::ui::Application app(argc, argv);
    QApplication::setApplicationName("Keelstone");
    QCommandLineParser args;
    args.addHelpOption();
    args.addOption({"server", "PostgreSQL server as host[:port].", "server"});
    args.addOption({"user", "PostgreSQL login.", "user"});
    args.process(app);
    const bool onServer = args.isSet("server");
    const QString password = onServer ? QTextStream(stdin).readLine() : QString();
    try {
        tl::ui::BusyCursor busy;
        if (onServer)
            tl::shell::configure_server(args.value("server"), args.value("user"), password);
        else
            tl::shell::configure_embedded_demo();
    } catch (...) {
        tl::ui::show_current_exception();
        return 1;
    }
    return tl::os::start_program("Tradeloom") ? 0 : 1;
}
