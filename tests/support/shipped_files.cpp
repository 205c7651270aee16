#include "support/shipped_files.h"

#include "platform/os/program_dir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tl::test {

void copy_beside_program(const QString& relative) {
    QDir().mkpath(QFileInfo(tl::os::beside_program(relative)).path());
    QFile::remove(tl::os::beside_program(relative));
    QFile::copy(QCoreApplication::applicationDirPath() + "/" + relative, tl::os::beside_program(relative));
}

}  // namespace tl::test
