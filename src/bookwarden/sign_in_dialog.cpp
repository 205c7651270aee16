/*
 * Asks for a login and password and compares them with those in the configuration file, without
 * asking a server. A match closes the dialog with accept; a mismatch shows a message and leaves it
 * open for another try. The settings dialog can be opened from here to change the file between
 * tries.
 */
#include "bookwarden/sign_in_dialog.h"

#include "bookwarden/dialog_parts.h"
#include "bookwarden/server_connection.h"
#include "bookwarden/server_dialogs.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/enter_focus.h"
#include "platform/ui/messages.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>

namespace tl::bookwarden {

// The window flags leave out the close button that the server dialogs have.
TFrm_system_Denglu::TFrm_system_Denglu(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("Frm_system_Denglu");
    setWindowTitle("澜石系列软件 —登录");
    user_ = new QLineEdit(this);
    user_->setObjectName("edit_user");
    pass_ = new QLineEdit(this);
    pass_->setObjectName("edit_pass");
    pass_->setEchoMode(QLineEdit::Password);
    auto* form = new QFormLayout;
    form->addRow("数据库用户：", user_);
    form->addRow("数据库密码：", pass_);
    auto* buttons = new QHBoxLayout;
    add_button(this, buttons, "BitBtn1", "确定", [this] { BitBtn_okClick(); });
    add_button(this, buttons, "BitBtn2", "取消", [this] { reject(); });
    add_button(this, buttons, "Button1", "联机设置", [this] { Button1Click(); });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    tl::ui::EnterMovesFocus::install(this);
}

void TFrm_system_Denglu::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Each show starts in the login box, wherever the focus was before.
    user_->setFocus();
}

void TFrm_system_Denglu::BitBtn_okClick() {
    tl::ui::BusyCursor busy;
    if (user_->text().isEmpty())
        return tl::ui::show_message("操作员不能为空！", kTitle, tl::ui::Icon::Information, this);
    const auto stored = tl::shell::read_config();  // again: 联机设置 may have changed it
    // Both must match, and one message covers either mismatch.
    if (user_->text() == stored.user && pass_->text() == stored.password) return accept();
    tl::ui::show_message("用户或密码错误", kTitle, tl::ui::Icon::Information, this);
}

void TFrm_system_Denglu::Button1Click() {
    Tfrm_server_set dialog(this);
    // The result is not needed, since the next 确定 reads the file itself.
    dialog.exec();
}

}  // namespace tl::bookwarden
