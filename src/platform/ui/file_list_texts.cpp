/*
 * Rewords the size, kind and date columns of a file list for display, and leaves other columns and
 * roles to the model beneath.
 */
#include "platform/ui/file_list_texts.h"

#include "platform/ui/chinese_dates.h"

#include <QFileSystemModel>
#include <QLocale>

namespace tl::ui {

namespace {

// The file list's columns, as the toolkit's file model has them.
enum Column { Name, Size, Kind, Modified };

}  // namespace

QVariant FileListTexts::data(const QModelIndex& index, int role) const {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || !files) return QIdentityProxyModel::data(index, role);
    // fileInfo understands only indexes of the file model itself, hence the mapping back.
    const QFileInfo info = files->fileInfo(mapToSource(index));
    switch (index.column()) {
    case Size:
        // A folder keeps the text of the model beneath instead of a byte count.
        if (info.isDir()) break;
        return QLocale(QLocale::Chinese, QLocale::China).formattedDataSize(info.size());
    case Kind:
        // Tested before isDir, since a root is a directory too.
        if (info.isRoot()) return QStringLiteral("驱动器");
        if (info.isDir()) return QStringLiteral("文件夹");
        break;
    case Modified: return info.lastModified().toString(kChineseDateForm + QStringLiteral(" HH:mm"));
    }
    return QIdentityProxyModel::data(index, role);
}

}  // namespace tl::ui
