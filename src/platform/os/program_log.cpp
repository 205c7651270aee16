/*
 * Puts a handler in front of Qt's message output that appends warnings and worse to a file, then
 * hands every message on to the handler it replaced. Writers in different threads take turns at a
 * mutex, and the file is opened and closed for each line.
 */
#include "platform/os/program_log.h"

#include "platform/os/owner_only.h"
#include "platform/os/program_dir.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMutex>

namespace tl::os {

namespace {

// Where messages went before: Qt gives its own handler when none was installed.
QtMessageHandler previous = nullptr;

const char* level_name(QtMsgType type) {
    switch (type) {
    case QtCriticalMsg: return "critical";
    case QtFatalMsg: return "fatal";
    default: return "warning";
    }
}

void append_to_log(const QString& line) {
    static QMutex mutex;
    const QMutexLocker locked(&mutex);
    const QString path = program_log_path();
    // A folder can be entered only with its execute bit, hence ExeOwner. When the folder already
    // exists mkdir fails, and that result is ignored.
    QDir().mkdir(QFileInfo(path).path(), kOwnerOnly | QFile::ExeOwner);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append, kOwnerOnly)) file.write(line.toUtf8());
}

void to_program_log(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // A message raised while the log is being written goes only where it went before.
    static thread_local bool writing = false;
    // Without this flag, a warning raised inside append_to_log would lock the same mutex again and
    // hang the thread.
    if (!writing && type != QtDebugMsg && type != QtInfoMsg) {
        writing = true;
        append_to_log(QStringLiteral("%1 %2 %3\n")
                          .arg(QDateTime::currentDateTime().toString("yyyy-MM-dd hh:mm:ss.zzz"), level_name(type),
                               qFormatLogMessage(type, context, message)));
        writing = false;
    }
    previous(type, context, message);
}

}  // namespace

QString program_log_path() { return beside_program("log/" + QCoreApplication::applicationName() + ".log"); }

void install_program_log() {
    // A static initialiser runs once. A second installation would store to_program_log in
    // previous, and it would then call itself without end.
    static const bool installed = [] {
        previous = qInstallMessageHandler(to_program_log);
        return true;
    }();
    (void)installed;
}

}  // namespace tl::os
