#pragma once
#include <QPixmap>
#include <QString>

namespace tl::shell {

// A picture that lies beside the program ("pic/load.jpg"). A missing or unreadable
// file is reported in the standard error box and gives a null pixmap, so the window
// that wanted it opens without it.
QPixmap load_program_picture(const QString& relative);

// The same for a text file, read as UTF-8 (GBK when it is not valid UTF-8).
QString load_program_text(const QString& relative);

}  // namespace tl::shell
