#pragma once
#include "bookwarden/operators.h"

#include <QDialog>

class QLineEdit;
class QListWidget;

namespace tl::bookwarden {

// 操作员维护: the operators of the account set, added, deleted and given new passwords.
class TFrm_CaoZuoy_WH : public QDialog {
    Q_OBJECT
public:
    TFrm_CaoZuoy_WH(tl::db::Connection& set, QWidget* owner = nullptr);
    void SpeedButton1Click();  // 新操作员
    void SpeedButton2Click();  // 删除
    void SpeedButton3Click();  // 重置操作员密码

private:
    void refresh();
    tl::db::Connection& set_;
    Operators operators_;
    QListWidget* list_;
};

// 新操作员: a name, a password and its confirmation; the password is stored hashed.
class Tfrm_newcaozuoyuan : public QDialog {
    Q_OBJECT
public:
    Tfrm_newcaozuoyuan(tl::db::Connection& set, QWidget* owner = nullptr);
    void SpeedButton1Click();  // 确定

private:
    Operators operators_;
    QLineEdit* name_;
    QLineEdit* password_;
    QLineEdit* confirmation_;
};

// 重置操作员密码: the administrator's password, then the operator's new one twice.
class TFrm_PasswordDlg1 : public QDialog {
    Q_OBJECT
public:
    TFrm_PasswordDlg1(tl::db::Connection& set, const QString& operatorName, QWidget* owner = nullptr);
    void BitBtn1Click();  // 确定

private:
    Operators operators_;
    QString operator_;
    QLineEdit* admin_;
    QLineEdit* password_;
    QLineEdit* confirmation_;
};

}  // namespace tl::bookwarden
