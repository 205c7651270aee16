// The configuration program the client starts when it finds no config.ini. Without
// arguments it sets up the embedded engine with a demo account set; with
// --server HOST[:PORT] --user USER it uses that PostgreSQL server, asking for the
// password on the terminal or reading it from standard input. Then it starts the
// client again. Run again, it repairs what an interrupted run or a lost database left.
#include "password_prompt.h"

#include "platform/os/process.h"
#include "platform/ui/application.h"
#include "platform/ui/error_box.h"
#include "shell/first_run.h"

#include <QCommandLineParser>
#include <cstdio>

namespace {

void print_error(const QString& text) { std::fprintf(stderr, "Keelstone: %s\n", text.toLocal8Bit().constData()); }

QStringList arguments_of(int argc, char** argv) {
    QStringList out;
    for (int i = 0; i < argc; ++i) out << QString::fromLocal8Bit(argv[i]);
    return out;
}

// Sets up what the arguments ask for; false when nothing was set up.
bool configure(const QCommandLineParser& args, const QString& password) {
    if (!args.isSet("server")) return tl::shell::configure_embedded_demo();
    tl::shell::configure_server(args.value("server"), args.value("user"), password);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QCommandLineParser args;
    args.setApplicationDescription("Sets up the demo account set and config.ini for Tradeloom, then starts it.");
    args.addHelpOption();
    args.addOption({"server", "PostgreSQL server as host[:port].", "server"});
    args.addOption({"user", "PostgreSQL login.", "user"});
    // Parsed before any application object exists: --help and a wrong argument need
    // no display.
    if (!args.parse(arguments_of(argc, argv))) {
        print_error(args.errorText());
        return 2;
    }
    if (args.isSet("help")) {
        QCoreApplication core(argc, argv);
        args.showHelp();
    }
    if (args.isSet("server") && args.value("user").isEmpty()) {
        print_error("--server needs --user.");
        return 2;
    }
    const QString password = args.isSet("server") ? read_password(args.value("user")) : QString();

    tl::ui::Application app(argc, argv);
    QApplication::setApplicationName("Keelstone");
    try {
        if (!configure(args, password)) return 0;  // the operator kept the configuration in place
    } catch (...) {
        print_error(tl::ui::exception_text(std::current_exception()));
        tl::ui::show_current_exception();
        return 1;
    }
    if (tl::os::start_program("Tradeloom")) return 0;
    print_error("Tradeloom could not be started.");
    return 1;
}
