/*
 * Dialogs that run the two sweeping jobs on an account set, clearing its business data and
 * carrying a period forward, each as one stored procedure call. Clearing goes through a question
 * and then the password dialog before anything is called. All of them work on a connection they
 * only refer to, so the caller must keep it open until the dialog is gone.
 */
#include "bookwarden/business_data_windows.h"

#include "bookwarden/dialog_parts.h"
#include "bookwarden/operators.h"
#include "bookwarden/progress_window.h"
#include "platform/db/procedures.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/messages.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tl::bookwarden {

using tl::ui::Icon;

namespace {

QLabel* warning(const QString& text, QWidget* owner) {
    auto* label = new QLabel(text, owner);
    label->setWordWrap(true);
    label->setStyleSheet("color: red;");
    return label;
}

// Re-enables the button however the work ends.
struct Disabled {
    // Meant as a local variable around the work: the destructor also runs when a database call
    // throws, so the button cannot stay disabled.
    explicit Disabled(QPushButton* b) : button(b) { button->setEnabled(false); }
    ~Disabled() { button->setEnabled(true); }
    QPushButton* button;
};

}  // namespace

TFrm_Shuju_QingchuYewuShuju::TFrm_Shuju_QingchuYewuShuju(tl::db::Connection& set, QWidget* owner)
    : QDialog(owner), set_(set) {
    setObjectName("Frm_Shuju_QingchuYewuShuju");
    setWindowTitle("清除业务数据");
    auto* buttons = new QHBoxLayout;
    add_button(this, buttons, "BitBtn_Help", "帮助", [this] { show_no_help(this); });
    // Kept in a member because BitBtn_OkClick disables this button while the procedure runs.
    start_ = add_button(this, buttons, "BitBtn_Ok", "开始清除", [this] { BitBtn_OkClick(); });
    add_button(this, buttons, "BitBtn_Cancel", "取消", [this] { reject(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        warning("　　执行该项功能，所有业务数据将全部清空，所以我们强烈建议用户在执行该项功能之前先备份数据。"
                "请慎重！慎重！再慎重！！！",
                this));
    layout->addLayout(buttons);
}

void TFrm_Shuju_QingchuYewuShuju::BitBtn_OkClick() {
    if (!tl::ui::ask_yes_no("您真的要清除业务数据吗？", kSysTitle, this)) return;
    // Answering no or leaving the password dialog returns before any call, and this dialog stays
    // open.
    TFrm_shuju_password password(set_, this);
    if (password.exec() != QDialog::Accepted) return;
    {
        // The block ends before the success message, so the progress window, the busy cursor and
        // the disabled button are all undone by the time the box appears. If the call throws, they
        // are undone as well, while the message and accept() are skipped.
        TFrmprogress progress(this, "系统正在清除数据，请稍侯....", 100);
        tl::ui::BusyCursor busy;
        Disabled during(start_);
        // The call below blocks until the procedure ends and reports nothing in between, so the
        // bar is moved to 99 of 100 beforehand.
        progress.step(99);
        tl::db::call(set_, "wx_deleteall");
    }
    tl::ui::show_message("清除业务数据工作完成！", kSysTitle, Icon::Information, this);
    accept();
}

TFrm_shuju_password::TFrm_shuju_password(tl::db::Connection& set, QWidget* owner) : QDialog(owner), set_(set) {
    setObjectName("Frm_shuju_password");
    setWindowTitle("请输入您的密码");
    // 32767 is also QLineEdit's own default limit, so in practice the length is not restricted.
    password_ = password_box(this, "Edit1", 32767);
    auto* buttons = new QHBoxLayout;
    // add_button switches autoDefault off, so Enter confirms the password only because this button
    // is made the default.
    add_button(this, buttons, "OKBtn", "确定(&K)", [this] { OKBtnClick(); })->setDefault(true);
    add_button(this, buttons, "CancelBtn", "取消(&C)", [this] { reject(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        warning("   您已经被告之此操作的危险性，有意或无意的操作所造成的数据损失，软件提供商不承担任何责任。", this));
    layout->addWidget(new QLabel("请输入您的密码：", this));
    layout->addWidget(password_);
    layout->addLayout(buttons);
}

void TFrm_shuju_password::OKBtnClick() {
    // The password is checked through the connection of the set being changed. A wrong one shows
    // the message and leaves the dialog open for another try.
    if (Operators(set_).administratorPasswordOk(password_->text())) return accept();
    tl::ui::show_message("密码无效！      ", "业务数据清除", Icon::Error, this);
}

TFrm_system_jiezhuan_dialog::TFrm_system_jiezhuan_dialog(tl::db::Connection& set, QWidget* owner)
    : QDialog(owner), set_(set) {
    setObjectName("Frm_system_jiezhuan_dialog");
    setWindowTitle("期末结转向导");
    auto* buttons = new QHBoxLayout;
    add_button(this, buttons, "BitBtn1", "帮助", [this] { show_no_help(this); });
    start_ = add_button(this, buttons, "BitBtn2", "结转", [this] { BitBtn2Click(); });
    // Enter therefore starts the carry-forward.
    start_->setDefault(true);
    add_button(this, buttons, "BitBtn3", "关闭", [this] { reject(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        warning("1.清空本期已完成的接待单、派工单、返修单、结算单、收银单，但保留未完成的各种单据,"
                "同时完成库房的结转。",
                this));
    layout->addWidget(warning("2.我们强烈建议在执行期末结转之前先做数据备份。", this));
    layout->addLayout(buttons);
}

void TFrm_system_jiezhuan_dialog::BitBtn2Click() {
    {
        // The inner block enables the button again before the message box opens. An error from the
        // procedure skips both the message and accept(), so the dialog stays open.
        Disabled during(start_);
        tl::db::call(set_, "wx_jiezhuan");
    }
    tl::ui::show_message("结转成功。", kSysTitle, Icon::Information, this);
    accept();
}

}  // namespace tl::bookwarden
