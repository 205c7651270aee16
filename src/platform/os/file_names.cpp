#include "platform/os/file_names.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace tl::os {

namespace {

QString file_name_of(const QString& name) {
    static const QRegularExpression forbidden(QStringLiteral(R"([\\/:*?"<>|\x00-\x1f])"));
    QString safe = name;
    safe.replace(forbidden, QStringLiteral("_"));
    safe = safe.trimmed();
    return safe.isEmpty() ? QStringLiteral("未命名") : safe;
}

}  // namespace

QString unused_file_path(const QString& folder, const QString& name, const QString& suffix) {
    const QString base = folder + "/" + file_name_of(name);
    QString path = base + "." + suffix;
    for (int n = 2; QFileInfo::exists(path); ++n) path = QStringLiteral("%1 (%2).%3").arg(base).arg(n).arg(suffix);
    return path;
}

}  // namespace tl::os
