#include "platform/os/desktop.h"

#include "platform/os/launch_recorder.h"
#include "platform/os/program_dir.h"

#include <QDesktopServices>
#include <QDir>

namespace tl::os {

bool open_url(const QUrl& url) {
    if (LaunchRecorder* recorder = LaunchRecorder::active()) {
        recorder->opened << url.toString();
        return recorder->desktopOpens;
    }
    return QDesktopServices::openUrl(url);
}

bool open_file(const QString& path) {
    const QString absolute = QDir::isAbsolutePath(path) ? path : beside_program(path);
    return open_url(QUrl::fromLocalFile(absolute));
}

}  // namespace tl::os
