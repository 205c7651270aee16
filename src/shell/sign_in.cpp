/*
 * Runs the modal sign-in that stands between start-up and the main window. The dialog lists the
 * account sets from work_db_sys, opens the database of the chosen one, checks the operator and
 * then fills the cur_* context that the status bar reads. These steps depend on each other and
 * must keep their order. A wrong entry leaves the dialog open for another try, while cancelling
 * sets the program-wide terminate request, which sign_in also checks.
 */
#include "shell/sign_in.h"

#include "platform/db/error.h"
#include "platform/ui/chinese_dates.h"
#include "platform/ui/enter_focus.h"
#include "platform/ui/guarded.h"
#include "platform/ui/messages.h"
#include "shell/class_pub.h"
#include "shell/dm.h"
#include "shell/main_window.h"
#include "shell/operation_log.h"
#include "shell/password_hash.h"
#include "shell/sign_in_context.h"
#include "shell/startup.h"

#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace tl::shell {

// Points at a dialog on the stack of sign_in. QPointer turns null by itself once that dialog is
// destroyed.
QPointer<Tfrm_denglu> frm_denglu;

namespace {

using tl::ui::Icon;

QPushButton* button(const QString& caption, const char* name, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // Buttons in a QDialog are auto-default, so Enter in a line edit would click one of them. Here
    // Enter has to move from field to field instead.
    b->setAutoDefault(false);
    return b;
}

// Reads cur_username, cur_wd and cur_period, so it must follow load_sign_in_context. Without a
// main window it does nothing.
void write_status_bar(const QString& account_set) {
    if (!frm_main) return;
    frm_main->set_status_panel(0, "操作员：" + cur_username + "[" + cur_wd + "]");
    frm_main->set_status_panel(1, "会计期间：" + cur_period);
    frm_main->set_status_panel(2, "业务日期：" + tl::ui::date_text(QDate::currentDate()));
    frm_main->set_status_panel(3, "帐套信息：" + account_set);
}

// Stores a hash of the current scheme and cost in place of an outdated one that matched.
// The old hash goes on matching, so a failed write leaves the sign-in as it was; the
// condition on the old text keeps a password changed meanwhile.
void renew_password_hash(const QVariant& autoid, const QString& password, const QString& stored) {
    try {
        DM->adoc_main->exec("update csys_user set password=? where autoid=? and password=?",
                            {hash_password(password), autoid, stored});
    } catch (const tl::db::DbError&) {
    }
}

}  // namespace

// Tries each enabled row with this code until one stored hash matches, so a code that occurs twice
// does not fail on the first row. The comparison is made here and not in the SQL because
// password_matches needs the stored text, which may be of an earlier scheme.
bool operator_password_ok(const QString& usercode, const QString& password) {
    Dataset* q = DM->adoq_pub4;
    q->open("select autoid,password from csys_user where bit_en=1 and usercode=?", {usercode});
    for (q->first(); !q->eof(); q->next()) {
        const QString stored = q->field("password").asString();
        if (!password_matches(password, stored)) continue;
        // A new hash needs the plain password, which is at hand only while the operator signs in.
        // The row is renewed by its autoid, so other rows with the same code stay untouched.
        if (password_hash_outdated(stored)) renew_password_hash(q->field("autoid").value(), password, stored);
        return true;
    }
    return false;
}

// The window hints leave a title bar without a close button. The constructor runs no query: the
// account sets are read when the dialog is shown.
Tfrm_denglu::Tfrm_denglu(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("frm_denglu");
    setWindowTitle("系统登录");
    combox_dbname_ = new QComboBox(this);
    combox_dbname_->setObjectName("combox_dbname");
    combox_dbname_->setEditable(true);
    Edit_usercode_ = new QLineEdit("admin", this);
    Edit_usercode_->setObjectName("Edit_usercode");
    Edit_password_ = new QLineEdit(this);
    Edit_password_->setObjectName("Edit_password");
    Edit_password_->setEchoMode(QLineEdit::Password);
    auto* form = new QFormLayout(this);
    form->addRow("帐套名称：", combox_dbname_);
    form->addRow("操作员：", Edit_usercode_);
    form->addRow("密码：", Edit_password_);
    auto* buttons = new QHBoxLayout;
    QPushButton* ok = button("确定", "bt_ok", this);
    QPushButton* cancel = button("取消", "bt_canel", this);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    form->addRow(buttons);
    // Enter leads from the account set to the operator, then to the password, and there starts the
    // sign-in.
    connect(combox_dbname_->lineEdit(), &QLineEdit::returnPressed, Edit_usercode_,
            [this] { tl::ui::enter_into(Edit_usercode_); });
    connect(Edit_usercode_, &QLineEdit::returnPressed, Edit_password_, [this] { tl::ui::enter_into(Edit_password_); });
    connect(Edit_password_, &QLineEdit::returnPressed, this, &Tfrm_denglu::Action_okExecute);
    connect(ok, &QPushButton::clicked, this, &Tfrm_denglu::Action_okExecute);
    connect(cancel, &QPushButton::clicked, this, &Tfrm_denglu::Action_canelExecute);
    // The height is taken after all rows are in the form, otherwise the size hint would be too
    // small.
    resize(340, sizeHint().height());
}

void Tfrm_denglu::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    combox_dbname_->setFocus();
    // The query can throw, and an exception must not leave an event handler and pass through Qt's
    // event loop.
    tl::ui::run_guarded([this] { fill_account_sets(); });
}

void Tfrm_denglu::fill_account_sets() {
    combox_dbname_->clear();
    combox_dbname_->setEditText(QString());
    Dataset* q = DM->adoq_dataset;
    q->open("select zt_name from work_db_sys order by id");
    // Adding the first item to an empty combo box makes it current and puts its name in the edit.
    // The text is therefore set once more after the loop: kept for a single set, emptied for none
    // or several.
    for (q->first(); !q->eof(); q->next()) combox_dbname_->addItem(q->field("zt_name").asString());
    // With one set there is nothing to choose: the operator signs in with a code and password.
    combox_dbname_->setEditText(combox_dbname_->count() == 1 ? combox_dbname_->itemText(0) : QString());
}

void Tfrm_denglu::Action_okExecute() {
    tl::ui::run_guarded([this] { sign_in_to(combox_dbname_->currentText()); });
}

void Tfrm_denglu::sign_in_to(const QString& account_set) {
    if (account_set.isEmpty()) {
        tl::ui::show_message("请选择帐套信息!", tl::ui::kTitleTipInfo, Icon::Information, this);
        return;
    }
    Dataset* q = DM->adoq_dataset;
    // The combo box is editable, so the name is looked up again instead of trusting the list. If
    // two sets share a name, the one with the lowest id is taken.
    q->open("select db_name from work_db_sys where zt_name=? order by id", {account_set});
    db_name_ = q->isEmpty() ? QString() : q->field("db_name").asString().trimmed();
    DM->chosen_db_name = db_name_;
    // A name typed by hand that the catalog does not list names no database to connect to.
    if (db_name_.isEmpty())
        DM->fail_account_set(tl::db::DbError(QStringLiteral("帐套“%1”不存在。").arg(account_set),
                                             tl::db::DbErrorKind::ConnectionRefused, {}, {}));
    DM->open_account_set(db_name_);
    // Opening the set may have ended in a request to terminate. The base class's reject is named
    // explicitly because the override would go through the cancel action again.
    if (terminate_requested()) return QDialog::reject();
    const QString code = Edit_usercode_->text();
    // An unknown code, a disabled operator and a wrong password all give false, so the message
    // cannot tell them apart.
    if (!operator_password_ok(code, Edit_password_->text())) {
        tl::ui::show_message("此用户编码或密码错误，请重新录入", tl::ui::kTitleTip, Icon::Error, this);
        return;
    }
    // The context comes first because the status bar shows its values. The dialog is accepted
    // last, so an exception in any of these steps leaves it open.
    load_sign_in_context(code);
    write_status_bar(account_set);
    write_log("系统登录");
    accept();
}

void Tfrm_denglu::Action_canelExecute() {
    request_terminate();
    // Must be the base class's version: this class's own reject calls back into this method and
    // would recurse without end.
    QDialog::reject();
}

// QDialog calls this for Esc, which thereby ends the program just as 取消 does.
void Tfrm_denglu::reject() { Action_canelExecute(); }

bool sign_in() {
    Tfrm_denglu dialog;
    frm_denglu = &dialog;
    dialog.exec();
    // Accepted alone is not enough: a terminate request made in the meantime must also keep the
    // main window from opening.
    return dialog.result() == QDialog::Accepted && !terminate_requested();
}

}  // namespace tl::shell
