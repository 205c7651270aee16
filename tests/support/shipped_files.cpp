/*
 * Copies files from the test executable's folder to the same relative path under
 * tl::os::beside_program, creating folders as needed.
 */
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
    // QFile::copy does not overwrite an existing file, so the old one has to go first.
    QFile::remove(tl::os::beside_program(relative));
    QFile::copy(QCoreApplication::applicationDirPath() + "/" + relative, tl::os::beside_program(relative));
}

void copy_shipped_files() {
    const QString from = QCoreApplication::applicationDirPath();
    for (const char* folder : {"set", "rep", "pic"}) {
        // Cutting off the folder and its slash leaves a relative path such as "set/jxc_cg_rk.ini".
        QDirIterator files(from + "/" + folder, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) copy_beside_program(files.next().mid(from.size() + 1));
    }
}

}  // namespace tl::test
