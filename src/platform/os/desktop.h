#pragma once
#include <QString>
#include <QUrl>

namespace tl::os {

// Opens a file with the desktop's program for its type (a workbook, a help file, a
// text). A relative path is taken beside the program. False when nothing opened it,
// also when the desktop has no program registered for the type: the opener would start
// and fail where no one sees it.
bool open_file(const QString& path);

// The desktop's program for the file's type, as xdg-mime names it ("calc.desktop");
// empty when none is registered or the desktop cannot say.
QString registered_program(const QString& path);

// Opens a web page or mail address in the desktop's browser or mail program.
bool open_url(const QUrl& url);

}  // namespace tl::os
