/*
 * Resolves Windows-style program names to files beside the client, then tests or starts them.
 * While a LaunchRecorder is active, starting only notes the path and reports success, even for a
 * program that does not exist.
 */
#include "platform/os/process.h"

#include "platform/os/launch_recorder.h"
#include "platform/os/program_dir.h"

#include <QFileInfo>
#include <QProcess>

namespace tl::os {

QString program_name(const QString& fileName) {
    // Only the last four characters go: "Tool.EXE" gives "Tool", and "a.exe.exe" gives "a.exe".
    static const QString exe = QStringLiteral(".exe");
    return fileName.endsWith(exe, Qt::CaseInsensitive) ? fileName.chopped(exe.size()) : fileName;
}

bool program_installed(const QString& fileName) {
    const QFileInfo program(beside_program(program_name(fileName)));
    return program.isFile() && program.isExecutable();
}

bool start_program(const QString& fileName) {
    const QString path = beside_program(program_name(fileName));
    if (LaunchRecorder* recorder = LaunchRecorder::active()) {
        recorder->started << path;
        return true;
    }
    return QProcess::startDetached(path, {}, program_dir());
}

}  // namespace tl::os
