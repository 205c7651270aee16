#pragma once
#include "shell/config_file.h"

#include <QDialog>
#include <QPointer>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace tl::bookwarden {

// The server, login and password boxes that both dialogs writing config.ini show.
class ServerDialog : public QDialog {
    Q_OBJECT
public:
    tl::shell::Config typed() const;

protected:
    ServerDialog(QWidget* owner, const QString& objectName);
    // "服务器名不能为空" or "数据库用户不能为空" for an empty box, then false.
    bool boxes_filled();
    QPushButton* add_button(const QString& name, const QString& caption);

    QComboBox* server_;
    QLineEdit* user_;
    QLineEdit* pass_;
    QLineEdit* mdb_;

private:
    QWidget* buttons_;
};

// Shown at the first start, while there is no config.ini: writes it once the settings
// connect. 关闭 (and the title bar's close) leaves without it, which ends the program.
class TFrm_system_denglu_server : public ServerDialog {
    Q_OBJECT
public:
    explicit TFrm_system_denglu_server(QWidget* owner = nullptr);
    void BitBtn1Click();
};

// 服务器设置: changes config.ini; what it saves counts from the next sign-in and start.
class Tfrm_server_set : public ServerDialog {
    Q_OBJECT
public:
    explicit Tfrm_server_set(QWidget* owner = nullptr);
    void BitBtn1Click();
    void Button1Click();  // 仅保存服务器项

protected:
    void showEvent(QShowEvent* e) override;
};

}  // namespace tl::bookwarden
