#pragma once
// The workbook a command exports, read back as the program that opens workbooks would get it.
#include "platform/os/launch_recorder.h"
#include "platform_xlsx/workbook_reader.h"

#include <QFile>
#include <QUrl>
#include <functional>

namespace tl::xlsx::test {

// The first sheet of the one workbook `exporting` hands to be opened; the file is removed.
// Its `error` tells when no workbook, or more than one, was handed over.
inline Sheet exported_first_sheet(const std::function<void()>& exporting) {
    tl::os::LaunchRecorder recorder;
    exporting();
    if (recorder.opened.size() != 1) {
        Sheet none;
        none.error = QStringLiteral("%1 files were handed to be opened").arg(recorder.opened.size());
        return none;
    }
    const QString book = QUrl(recorder.opened.first()).toLocalFile();
    Sheet sheet = read_sheet(book, 1);
    QFile::remove(book);
    return sheet;
}

}  // namespace tl::xlsx::test
