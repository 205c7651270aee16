#pragma once
#include <QDialog>

class QLineEdit;

namespace tl::bookwarden {

// 新建帐套: the new set's name, its database and its server. 确定 closes it only for
// names the catalog takes (AccountSetCatalog::refusal says why it does not).
class TFrm_newzt : public QDialog {
    Q_OBJECT
public:
    explicit TFrm_newzt(QWidget* owner = nullptr);
    void BitBtn_okClick();
    QString ztName() const;
    QString dbName() const;

private:
    QLineEdit* zt_;
    QLineEdit* db_;
    QLineEdit* server_;
};

}  // namespace tl::bookwarden
