#pragma once
// The toolkit's file dialog names a file's kind, size and date in the workstation's
// locale, and its translations leave the kind of a folder in English. This model, put
// in front of the dialog's file list, says them in Chinese.
#include <QIdentityProxyModel>

namespace tl::ui {

class FileListTexts : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

}  // namespace tl::ui
