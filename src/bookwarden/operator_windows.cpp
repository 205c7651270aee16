/*
 * Lists an account set's operators and changes them, with one further dialog to add an operator
 * and one to reset a password. Each window makes its own Operators over the same connection, so a
 * change made in a child dialog shows once the list is read again. Entries are checked in the
 * dialogs before Operators is asked to write; a refused entry leaves the dialog open with the
 * focus in the box to correct.
 */
#include "bookwarden/operator_windows.h"

#include "bookwarden/dialog_parts.h"
#include "platform/ui/enter_focus.h"
#include "platform/ui/messages.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace tl::bookwarden {

using tl::ui::Icon;

namespace {

const QString kOperatorTitle = QStringLiteral("操作员维护");

// Says `text`, puts the focus into `box` and tells the caller to stop.
bool refuse(const QString& text, QLineEdit* box, QWidget* parent) {
    tl::ui::show_message(text, kSysTitle, Icon::Error, parent);
    box->setFocus();
    return false;
}

// The two texts must match exactly, spaces and case included. On a mismatch refuse() supplies the
// false result, after the message and with the focus in the confirmation box.
bool confirmed(QLineEdit* password, QLineEdit* confirmation, QWidget* parent) {
    return password->text() == confirmation->text() ||
           refuse(QStringLiteral("新密码与确认密码不一致！请重新输入。"), confirmation, parent);
}

}  // namespace

// The connection is held by reference and passed on to the child dialogs, so it must outlive this
// window.
TFrm_CaoZuoy_WH::TFrm_CaoZuoy_WH(tl::db::Connection& set, QWidget* owner) : QDialog(owner), set_(set), operators_(set) {
    setObjectName("Frm_CaoZuoy_WH");
    setWindowTitle(kOperatorTitle);
    auto* page = new QLabel("用户列表", this);
    list_ = new QListWidget(this);
    list_->setObjectName("DBListBox1");
    auto* buttons = new QHBoxLayout;
    add_button(this, buttons, "SpeedButton1", "新操作员(&N)", [this] { SpeedButton1Click(); });
    add_button(this, buttons, "SpeedButton2", "删除(&D)", [this] { SpeedButton2Click(); });
    add_button(this, buttons, "SpeedButton3", "重置操作员密码(&S)", [this] { SpeedButton3Click(); });
    add_button(this, buttons, "BitBtn1", "关闭(&C)", [this] { reject(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(page);
    layout->addWidget(list_);
    layout->addLayout(buttons);
    refresh();
}

void TFrm_CaoZuoy_WH::refresh() {
    // Read before clear(), which drops the current row.
    const int keep = list_->currentRow();
    list_->clear();
    list_->addItems(operators_.names());
    // The row number is kept, not the name. At first keep is -1 and becomes row 0; after the last
    // of five rows is deleted, keep is 4 and the four names left bound it to 3.
    list_->setCurrentRow(qBound(0, keep, list_->count() - 1));
    list_->setFocus();
}

void TFrm_CaoZuoy_WH::SpeedButton1Click() {
    Tfrm_newcaozuoyuan dialog(set_, this);
    if (dialog.exec() == QDialog::Accepted) refresh();
}

void TFrm_CaoZuoy_WH::SpeedButton2Click() {
    if (!list_->currentItem()) return;
    const QString name = list_->currentItem()->text();
    // Checked before the question, so the operator in use is refused without being asked about.
    // While cur_operator_name is empty, no named operator matches it.
    if (name == cur_operator_name)
        return tl::ui::show_message("不能删除当前正在使用本系统的用户！", kOperatorTitle, Icon::Error, this);
    if (!tl::ui::ask_yes_no("您真的要删除操作员 " + name + " 吗？", kOperatorTitle, this)) return;
    operators_.remove(name);
    refresh();
}

void TFrm_CaoZuoy_WH::SpeedButton3Click() {
    if (!list_->currentItem()) return;
    // The list shows names only, so a new password needs no refresh.
    TFrm_PasswordDlg1 dialog(set_, list_->currentItem()->text(), this);
    dialog.exec();
}

Tfrm_newcaozuoyuan::Tfrm_newcaozuoyuan(tl::db::Connection& set, QWidget* owner) : QDialog(owner), operators_(set) {
    setObjectName("frm_newcaozuoyuan");
    setWindowTitle("新操作员");
    name_ = new QLineEdit(this);
    name_->setObjectName("Edit1");
    name_->setMaxLength(10);
    password_ = password_box(this, "Edit2", 20);
    confirmation_ = password_box(this, "Edit3", 20);
    auto* form = new QFormLayout;
    form->addRow("操作员姓名：", name_);
    form->addRow("密码：", password_);
    form->addRow("确认密码：", confirmation_);
    auto* buttons = new QHBoxLayout;
    add_button(this, buttons, "SpeedButton1", "确定", [this] { SpeedButton1Click(); });
    add_button(this, buttons, "SpeedButton2", "取消", [this] { reject(); });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    tl::ui::EnterMovesFocus::install(this);
}

void Tfrm_newcaozuoyuan::SpeedButton1Click() {
    const QString name = name_->text().trimmed();
    if (name.isEmpty()) return (void)refuse("操作员姓名不能为空！请重新输入。", name_, this);
    if (!confirmed(password_, confirmation_, this)) return;
    // The database is asked only once the typed entries pass. The name must be found free before
    // add(), which does no check of its own.
    if (operators_.exists(name)) return (void)refuse("此操作员已经存在！请重新输入。", name_, this);
    operators_.add(name, password_->text().trimmed());
    tl::ui::show_message("操作员 " + name + " 添加成功。", kOperatorTitle, Icon::Information, this);
    accept();
}

TFrm_PasswordDlg1::TFrm_PasswordDlg1(tl::db::Connection& set, const QString& operatorName, QWidget* owner)
    : QDialog(owner), operators_(set), operator_(operatorName) {
    setObjectName("Frm_PasswordDlg1");
    setWindowTitle("重置操作员密码");
    admin_ = password_box(this, "Edit1", 8);
    password_ = password_box(this, "Edit2", 8);
    confirmation_ = password_box(this, "Edit3", 8);
    auto* form = new QFormLayout;
    form->addRow(new QLabel("管理员：" + cur_operator_name, this));
    form->addRow("管理员密码：", admin_);
    form->addRow(new QLabel("被重置操作员姓名：" + operatorName, this));
    form->addRow("新密码：", password_);
    form->addRow("确认密码：", confirmation_);
    auto* buttons = new QHBoxLayout;
    // Enter in a password box presses this button; in this dialog Enter is not set to move the
    // focus.
    add_button(this, buttons, "BitBtn1", "确定", [this] { BitBtn1Click(); })->setDefault(true);
    add_button(this, buttons, "BitBtn2", "取消", [this] { reject(); });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
}

void TFrm_PasswordDlg1::BitBtn1Click() {
    // Nothing is stored until the two new passwords agree, the administrator's password is
    // accepted and the question is answered with yes.
    if (!confirmed(password_, confirmation_, this)) return;
    if (!operators_.administratorPasswordOk(admin_->text()))
        return (void)refuse("密码输入错误！请重新输入。", admin_, this);
    if (!tl::ui::ask_yes_no("确认要修改操作员：" + operator_ + " 的密码？", kSysTitle, this)) return;
    operators_.setPassword(operator_, password_->text());
    tl::ui::show_message("密码修改成功，请牢记。", kSysTitle, Icon::Information, this);
    accept();
}

}  // namespace tl::bookwarden
