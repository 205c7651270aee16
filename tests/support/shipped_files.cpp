#include "support/shipped_files.h"

#include "platform/os/program_dir.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace tl::test {

void copy_beside_program(const QString& relative) {
    QDir().mkpath(QFileInfo(tl::os::beside_program(relative)).path());
    QFile::remove(tl::os::beside_program(relative));
    QFile::copy(QCoreApplication::applicationDirPath() + "/" + relative, tl::os::beside_program(relative));
}

void copy_shipped_files() {
    const QString from = QCoreApplication::applicationDirPath(), to = qEnvironmentVariable("TL_PROGRAM_DIR");
    for (const char* folder : {"set", "rep"}) {
        QDirIterator files(from + "/" + folder, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            const QString target = to + file.mid(from.size());
            QDir().mkpath(QFileInfo(target).path());
            QFile::copy(file, target);
        }
    }
}

}  // namespace tl::test
