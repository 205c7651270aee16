#include "platform/os/program_dir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tl::os {

QString program_dir() {
    const QString overridden = qEnvironmentVariable("TL_PROGRAM_DIR");
    if (!overridden.isEmpty()) return QDir::cleanPath(overridden);
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    // Before the application object exists (static set-up): ask the kernel.
    return QFileInfo(QFile::symLinkTarget("/proc/self/exe")).absolutePath();
}

QString beside_program(const QString& relative) { return program_dir() + '/' + relative; }

}  // namespace tl::os
