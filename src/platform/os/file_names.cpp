#include "platform/os/file_names.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace tl::os {

QString file_name_of(const QString& name) {
    static const QRegularExpression forbidden(QStringLiteral(R"([\\/:*?"<>|\x00-\x1f])"));
    QString safe = name;
    safe.replace(forbidden, QStringLiteral("_"));
    safe = safe.trimmed();
    return safe.isEmpty() ? QStringLiteral("未命名") : safe;
}

namespace {

// "<base>.<suffix>" for the first, "<base> (n).<suffix>" after it.
QString numbered_path(const QString& base, int n, const QString& suffix) {
    return n == 1 ? base + "." + suffix : QStringLiteral("%1 (%2).%3").arg(base).arg(n).arg(suffix);
}

// Makes the file only where none is, its owner's only (kOwnerOnly, owner_only.h): false,
// with errno saying why, when it was not made.
bool make_new_file(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

}  // namespace

QString unused_file_path(const QString& folder, const QString& name, const QString& suffix) {
    const QString base = folder + "/" + file_name_of(name);
    int n = 1;
    while (QFileInfo::exists(numbered_path(base, n, suffix))) ++n;
    return numbered_path(base, n, suffix);
}

QString claim_unused_file_path(const QString& folder, const QString& name, const QString& suffix) {
    const QString base = folder + "/" + file_name_of(name);
    for (int n = 1;; ++n) {
        const QString path = numbered_path(base, n, suffix);
        if (make_new_file(path) || errno != EEXIST) return path;
    }
}

}  // namespace tl::os
