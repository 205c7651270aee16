/*
 * Lets the signed-in operator replace their own password. The first show puts the user's name on
 * the form, and the OK button checks the three boxes against the stored hash and each other before
 * the update. A failed check shows its message and throws AbortAction, which ends the save before
 * anything is written.
 */
#include "shell/admin/password_window.h"

#include "platform/ui/enter_focus.h"
#include "platform/ui/first_show.h"
#include "platform/ui/guarded.h"
#include "platform/ui/messages.h"
#include "shell/class_pub.h"
#include "shell/password_hash.h"
#include "shell/sign_in_context.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tl::shell {

QPointer<Tfrm_csys_up_pass> frm_csys_up_pass;

Tfrm_csys_up_pass::Tfrm_csys_up_pass(QWidget* owner) : MdiChildWindow(owner) {
    // Runs when the window is first shown, so the label and box created below exist and the name
    // is the one signed in at that moment.
    tl::ui::on_first_show(this, [this] {
        username_->setText(cur_username);
        old_->setFocus();
    });
    setObjectName("frm_csys_up_pass");
    setWindowTitle(QStringLiteral("修改密码"));
    auto* form = new QWidget(this);
    auto* fields = new QFormLayout(form);
    username_ = new QLabel(form);
    username_->setObjectName("lb_username");
    fields->addRow(QStringLiteral("用户名称："), username_);
    old_ = masked("edit_pass");
    new_ = masked("Edit_passnew");
    confirm_ = masked("Edit_passok");
    fields->addRow(QStringLiteral("原密码："), old_);
    fields->addRow(QStringLiteral("新密码："), new_);
    fields->addRow(QStringLiteral("确认新密码："), confirm_);
    auto* ok = new QPushButton(QStringLiteral("确定"), form);
    ok->setObjectName("btn_ok");
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("取消"), form);
    cancel->setObjectName("btn_cancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    fields->addRow(buttons);
    // The click goes through guarded() because refuse() leaves the handler by an exception.
    connect(ok, &QPushButton::clicked, this, tl::ui::guarded([this] { Action_okExecute(); }));
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    setCentralWidget(form);
    tl::ui::EnterMovesFocus::install(form);
    resize(320, sizeHint().height());
}

QLineEdit* Tfrm_csys_up_pass::masked(const char* objectName) {
    // Made without a parent; the form layout takes the box over when its row is added.
    auto* box = new QLineEdit;
    box->setObjectName(objectName);
    box->setEchoMode(QLineEdit::Password);
    return box;
}

void Tfrm_csys_up_pass::refuse(const QString& text) {
    tl::ui::show_message(text, tl::ui::kTitleTip, tl::ui::Icon::Error);
    throw AbortAction{};
}

void Tfrm_csys_up_pass::Action_okExecute() {
    // The stored hash is read anew on each click, so after a successful change the next attempt is
    // checked against the new password.
    const QString stored = query_value("select password as zhi from csys_user where autoid=?", {cur_uid});
    if (!password_matches(old_->text(), stored)) refuse(QStringLiteral("原密码不正确，请重新录入。"));
    if (new_->text() != confirm_->text()) refuse(QStringLiteral("新密码和确认新密码不一致，请重新录入。"));
    // Two empty boxes are equal and pass the comparison above, so emptiness needs its own check.
    if (new_->text().isEmpty()) refuse(QStringLiteral("新密码不能为空，请重新录入。"));
    // The hash and not the typed text goes into the table. The row is chosen by cur_uid, so no
    // other operator's password is changed.
    confirm_and_exec("update csys_user set password=? where autoid=?", {hash_password(confirm_->text()), cur_uid});
}

}  // namespace tl::shell
