/*
 * Gets one line of text as the password, from a pipe without any prompt or from a terminal with
 * echo held off by a guard object whose destructor restores the saved settings.
 */
#include "password_prompt.h"

#include <QTextStream>
#include <cstdio>
#include <termios.h>
#include <unistd.h>

namespace {

// Turns the terminal's echo off for its lifetime.
class NoEcho {
public:
    NoEcho() : saved_(), active_(tcgetattr(STDIN_FILENO, &saved_) == 0) {
        if (!active_) return;
        termios quiet = saved_;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    ~NoEcho() {
        if (active_) tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_);
    }
    NoEcho(const NoEcho&) = delete;
    NoEcho& operator=(const NoEcho&) = delete;

private:
    // Must stay declared before active_: members initialise in this order, and the other way round
    // saved_() would wipe what tcgetattr had stored.
    termios saved_;
    bool active_;
};

}  // namespace

QString read_password(const QString& user) {
    if (!isatty(STDIN_FILENO)) return QTextStream(stdin).readLine();
    QString password;
    {
        NoEcho quiet;  // before the prompt, so nothing typed after it shows
        std::fprintf(stderr, "Password for %s: ", user.toLocal8Bit().constData());
        std::fflush(stderr);
        password = QTextStream(stdin).readLine();
    }
    std::fputs("\n", stderr);
    return password;
}
