// The configuration program the client starts when it finds no config.ini. Without
// arguments it sets up the embedded engine with a demo account set; with
// --server HOST[:PORT] --user USER it uses that PostgreSQL server, asking for the
// password on the terminal or reading it from standard input. Then it starts the
// client again. Run again, it repairs what an interrupted run or a lost database left;
// with --repair it only repairs the demo set config.ini's server holds, as the run
// command asks before it starts the client.
#include "password_prompt.h"

#include "platform/os/process.h"
#include "platform/os/process_setup.h"
#include "platform/ui/application.h"
#include "platform/ui/error_box.h"
#include "server/account_sets.h"
#include "shell/config_file.h"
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

// Errors go to standard error only: the client, which the run command starts next, says
// its own when it cannot open its set.
int repair(int& argc, char** argv) {
    tl::os::set_up_process();
    QCoreApplication core(argc, argv);
    try {
        if (tl::shell::repair_demo() == tl::db::ReadingRole::NotMade)
            print_error(tl::server::reading_role_missing_text(tl::shell::read_config().user));
        return 0;
    } catch (...) {
        print_error(tl::ui::exception_text(std::current_exception()));
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCommandLineParser args;
    args.setApplicationDescription("Sets up the demo account set and config.ini for Tradeloom, then starts it.");
    args.addHelpOption();
    args.addOption({"server", "PostgreSQL server as host[:port].", "server"});
    args.addOption({"user", "PostgreSQL login.", "user"});
    args.addOption({"repair", "Only repairs the demo account set on config.ini's server, when the client opens it."});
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
    if (args.isSet("repair")) return repair(argc, argv);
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
