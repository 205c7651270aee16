#pragma once
#include "bookwarden/account_set_catalog.h"

#include <QDialog>

class QTableWidget;
class QPushButton;

namespace tl::bookwarden {

// 配置帐套: the catalog's account sets, with creating, deleting, marking the current
// set, demo data and the restore dialog.
class TFrm_setup_data : public QDialog {
    Q_OBJECT
public:
    explicit TFrm_setup_data(QWidget* owner = nullptr);
    void Button_newClick();
    void Button_delClick();
    void BitBtn_yesClick();  // 当前帐套
    void Button1Click();     // 恢复演示数据
    void Button2Click();     // 数据恢复
    // The row under the grid's cursor; empty when there is none.
    AccountSetRow selected() const;
    void refresh();

private:
    QPushButton* add_button(const QString& name, const QString& caption, void (TFrm_setup_data::*handler)());
    // Creates the set with the progress window; false (after saying why) when it failed.
    bool createSet(const QString& ztName, const QString& dbName);
    void endProgram();
    QTableWidget* grid_;
    QVector<AccountSetRow> rows_;
    QWidget* buttons_;
};

}  // namespace tl::bookwarden
