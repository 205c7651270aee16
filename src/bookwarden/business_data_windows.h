#pragma once
#include "platform/db/connection.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace tl::bookwarden {

// 清除业务数据: after a question and the administrator's password, empties every
// business table of the account set in one transaction.
class TFrm_Shuju_QingchuYewuShuju : public QDialog {
    Q_OBJECT
public:
    TFrm_Shuju_QingchuYewuShuju(tl::db::Connection& set, QWidget* owner = nullptr);
    void BitBtn_OkClick();  // 开始清除

private:
    tl::db::Connection& set_;
    QPushButton* start_;
};

// 请输入您的密码: closes with OK only for the administrator's password.
class TFrm_shuju_password : public QDialog {
    Q_OBJECT
public:
    TFrm_shuju_password(tl::db::Connection& set, QWidget* owner = nullptr);
    void OKBtnClick();

private:
    tl::db::Connection& set_;
    QLineEdit* password_;
};

// 期末结转向导: closes the period of every document up to now.
class TFrm_system_jiezhuan_dialog : public QDialog {
    Q_OBJECT
public:
    TFrm_system_jiezhuan_dialog(tl::db::Connection& set, QWidget* owner = nullptr);
    void BitBtn2Click();  // 结转

private:
    tl::db::Connection& set_;
    QPushButton* start_;
};

}  // namespace tl::bookwarden
