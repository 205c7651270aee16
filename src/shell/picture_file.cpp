/*
 * Loads pictures and texts by a name relative to the program's folder, and reports a failure to
 * the user instead of raising it, so callers get an empty result and carry on.
 */
#include "shell/picture_file.h"

#include "platform/os/gbk.h"
#include "platform/os/program_dir.h"
#include "platform/ui/error_box.h"

#include <QFile>
#include <QStringDecoder>

namespace tl::shell {

namespace {

void report_missing(const QString& path) { tl::ui::show_error_box("无法打开文件 \"" + path + "\"。"); }

}  // namespace

QPixmap load_program_picture(const QString& relative) {
    const QString path = tl::os::beside_program(relative);
    QPixmap picture;
    // A blank name counts as missing and is not tried as a file.
    if (relative.trimmed().isEmpty() || !picture.load(path)) report_missing(path);
    return picture;
}

QString load_program_text(const QString& relative) {
    const QString path = tl::os::beside_program(relative);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        report_missing(path);
        return {};
    }
    const QByteArray bytes = f.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    // The error state is known only after decoding; on an error the same bytes are decoded again
    // from the start as GBK.
    return utf8.hasError() ? tl::os::from_gbk(bytes) : text;
}

}  // namespace tl::shell
