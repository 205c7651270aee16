/*
 * Hands files and URLs to the desktop, or only records them while a LaunchRecorder is active;
 * open_file ends in open_url, so both are recorded there.
 */
#include "platform/os/desktop.h"

#include "platform/os/launch_recorder.h"
#include "platform/os/program_dir.h"

#include <QDesktopServices>
#include <QDir>
#include <QMimeDatabase>
#include <QProcess>

namespace tl::os {

bool open_url(const QUrl& url) {
    if (LaunchRecorder* recorder = LaunchRecorder::active()) {
        recorder->opened << url.toString();
        return recorder->desktopOpens;
    }
    return QDesktopServices::openUrl(url);
}

namespace {

// How long the desktop may take to say which program it has.
constexpr int kAskMs = 3000;

}  // namespace

QString registered_program(const QString& path) {
    // The type comes from the name alone, so the file is not read.
    const QString type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name();
    QProcess ask;
    ask.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), type});
    // Also false when xdg-mime could not be started; both cases count as no program.
    if (!ask.waitForFinished(kAskMs)) {
        ask.kill();
        ask.waitForFinished();
        return {};
    }
    if (ask.exitStatus() != QProcess::NormalExit || ask.exitCode() != 0) return {};
    return QString::fromLocal8Bit(ask.readAllStandardOutput()).trimmed();
}

bool open_file(const QString& path) {
    const QString absolute = QDir::isAbsolutePath(path) ? path : beside_program(path);
    // While recording, xdg-mime is not asked, so the recorder's desktopOpens alone decides the
    // result.
    if (!LaunchRecorder::active() && registered_program(absolute).isEmpty()) return false;
    return open_url(QUrl::fromLocalFile(absolute));
}

}  // namespace tl::os
