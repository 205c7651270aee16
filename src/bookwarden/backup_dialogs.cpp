/*
 * Runs the backup and restore dialogs of the administration program, both on the account set
 * marked current in DM->catalog. Each lets the operator pick a file, then does the work
 * synchronously with its buttons disabled and a progress window up, and closes itself only on
 * success. The restore side adds the questions that stand between a file and the overwritten data.
 * The backup options' visibility flag is global and outlives the dialogs.
 */
#include "bookwarden/backup_dialogs.h"

#include "bookwarden/bookwarden_dm.h"
#include "bookwarden/dialog_parts.h"
#include "bookwarden/progress_window.h"
#include "bookwarden/restore.h"
#include "bookwarden/server_connection.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/guarded.h"
#include "platform/ui/messages.h"

#include <QAction>
#include <QDate>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tl::bookwarden {

// Set once during static initialisation, so a program left running past midnight keeps suggesting
// the day it was started.
QDate start_date = QDate::currentDate();
bool show_backup_options = false;

namespace {

const QString kBackupFilter = QStringLiteral("穗禾数据备份文件(*.DAT)");
const QString kRestoreFilter = QStringLiteral("澜石数据备份文件(*.DAT)");

QPushButton* button(QWidget* owner, const QString& name, const QString& caption) {
    auto* b = new QPushButton(caption, owner);
    b->setObjectName(name);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in the path box
    // could then press one of them.
    b->setAutoDefault(false);
    return b;
}

// The buttons stay disabled while the work runs, whichever way it ends.
class Working {
public:
    // Keeps bare pointers, so both buttons must outlive this object; here they are children of the
    // dialog that runs the work.
    Working(QPushButton* a, QPushButton* b) : a_(a), b_(b) { set(false); }
    ~Working() { set(true); }

private:
    void set(bool enabled) {
        a_->setEnabled(enabled);
        b_->setEnabled(enabled);
    }
    QPushButton* a_;
    QPushButton* b_;
};

// "帐套“名称”（数据库 db）": a set as the questions name it.
QString set_label(const AccountSetRow& set) { return "帐套“" + set.ztName + "”（数据库 " + set.dbName + "）"; }

// Ctrl+O runs the "…" button.
void add_open_shortcut(QDialog* dialog, const QString& name, QPushButton* browse) {
    auto* action = new QAction(dialog);
    action->setObjectName(name);
    action->setShortcut(QKeySequence("Ctrl+O"));
    // The shortcut works only once the action belongs to a widget; creating it with the dialog as
    // parent is not enough.
    dialog->addAction(action);
    QObject::connect(action, &QAction::triggered, browse, &QPushButton::click);
}

}  // namespace

// Replacing is preset and both modes start hidden, so a backup replaces its file unless the
// operator opens the options and picks appending. The path box is read only: its text comes from
// the chooser.
TFrm_Data_BeiFen::TFrm_Data_BeiFen(QWidget* owner) : QDialog(owner) {
    setObjectName("Frm_Data_BeiFen");
    setWindowTitle("数据备份");
    path_ = new QLineEdit(this);
    path_->setObjectName("Edit1");
    path_->setReadOnly(true);
    auto* browse = button(this, "SpeedButton1", "…");
    start_ = button(this, "Button_beifen", "开始备份(&K)");
    close_ = button(this, "bitbtn_close", "关闭(&C)");
    auto* options = button(this, "Button1", "参数设定(&S)");
    replace_ = new QRadioButton("[&1]全部内容(覆盖)", this);
    replace_->setObjectName("RadioButton1");
    replace_->setChecked(true);
    append_ = new QRadioButton("[&2]部分内容(追加)", this);
    append_->setObjectName("RadioButton2");
    replace_->hide();
    append_->hide();
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel("请选择路径和文件名：", this), 0, 0, 1, 3);
    grid->addWidget(path_, 1, 0, 1, 2);
    grid->addWidget(browse, 1, 2);
    grid->addWidget(replace_, 2, 0);
    grid->addWidget(append_, 2, 1);
    grid->addWidget(start_, 3, 0);
    grid->addWidget(options, 3, 1);
    grid->addWidget(close_, 3, 2);
    connect(browse, &QPushButton::clicked, this, tl::ui::guarded([this] { SpeedButton1Click(); }));
    connect(start_, &QPushButton::clicked, this, tl::ui::guarded([this] { Button_beifenClick(); }));
    connect(options, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    add_open_shortcut(this, "Action_Open", browse);
}

// A chosen name without an extension gets the filter's ".DAT". A backup that is appended
// to its file does not replace it, so the chooser asks about replacing only for the other.
void TFrm_Data_BeiFen::SpeedButton1Click() {
    const QString suggested = "备份" + start_date.toString("yyyy-MM-dd");
    QString chosen = tl::ui::choose_save_file(
        "保存备份文件", suggested, kBackupFilter, this,
        append_->isChecked() ? tl::ui::ExistingFile::Take : tl::ui::ExistingFile::AskToReplace);
    // An empty result means that nothing was chosen; the suggested name is then shown in the box.
    if (chosen.isEmpty()) chosen = suggested;
    else if (QFileInfo(chosen).suffix().isEmpty()) chosen += ".DAT";
    path_->setText(chosen);
}

void TFrm_Data_BeiFen::Button1Click() {
    // Only the visibility changes. A mode picked earlier stays checked while hidden, and
    // Button_beifenClick still goes by it.
    show_backup_options = !show_backup_options;
    replace_->setVisible(show_backup_options);
    append_->setVisible(show_backup_options);
}

void TFrm_Data_BeiFen::Button_beifenClick() {
    const QString path = path_->text().trimmed();
    if (path.isEmpty()) return say("请选择要备份的文件名！", this, tl::ui::Icon::Question);
    bool done;
    {
        // The block ends the lifetime of these three before any message is shown, in reverse
        // order: cursor, progress window, then the buttons. The same happens when the backup
        // throws.
        Working working(start_, close_);
        TFrmprogress progress(this, "系统正在备份数据，请稍候....", 100);
        tl::ui::BusyCursor busy;
        // The backup call is not given the progress window, so the bar is moved to 99 of 100
        // beforehand and takes its last step on return.
        progress.step(99);
        done = backup_current_account_set(*DM->catalog, path,
                                          replace_->isChecked() ? BackupMode::Replace : BackupMode::Append);
        progress.step();
    }
    // False means there was no current set to back up. The dialog stays open, as it does after an
    // exception.
    if (!done) return say("没有选中有效的帐套。", this);
    say("备份成功,请保存好您的备份文件.", this);
    accept();
}

TFrm_Data_HuiFu::TFrm_Data_HuiFu(QWidget* owner) : QDialog(owner) {
    setObjectName("Frm_Data_HuiFu");
    setWindowTitle("数据恢复");
    path_ = new QLineEdit(this);
    path_->setObjectName("Edit1");
    auto* browse = button(this, "SpeedButton1", "…");
    start_ = button(this, "Button_beifen", "开始恢复(&H)");
    close_ = button(this, "BitBtn_CLOSE", "关闭(&C)");
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel("请选择您要恢复的备份文件，本帐套数据将被覆盖：", this), 0, 0, 1, 3);
    grid->addWidget(path_, 1, 0, 1, 2);
    grid->addWidget(browse, 1, 2);
    grid->addWidget(start_, 2, 0);
    grid->addWidget(close_, 2, 2);
    connect(browse, &QPushButton::clicked, this, tl::ui::guarded([this] { SpeedButton1Click(); }));
    connect(start_, &QPushButton::clicked, this, tl::ui::guarded([this] { Button_beifenClick(); }));
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    add_open_shortcut(this, "Action_openfile", browse);
}

void TFrm_Data_HuiFu::SpeedButton1Click() {
    const QString chosen = tl::ui::choose_open_file("打开备份文件", kRestoreFilter, this);
    // Cancelling keeps the path already in the box, which may also have been typed by hand.
    if (!chosen.isEmpty()) path_->setText(chosen);
}

// The set that the restore overwrites is named in its question; a backup of another set
// is restored over it only after a second question, whose preset answer is No.
void TFrm_Data_HuiFu::Button_beifenClick() {
    const QString path = path_->text().trimmed();
    if (path.isEmpty()) return;
    const QString question = "确认将当前选中的帐套进行数据恢复吗？";
    // Read once and used for the questions and the restore alike, so the set the operator
    // confirmed is the one overwritten, even if another is marked current meanwhile.
    const AccountSetRow target = DM->catalog->current();
    // Without a current set the plain question still comes first, and the refusal is shown only
    // after a Yes; nothing is restored on either answer.
    if (target.dbName.isEmpty()) {
        if (tl::ui::ask_yes_no(question, kTitle, this)) say("没有选中有效的帐套。", this);
        return;
    }
    // The header is read and checked before the operator is asked anything. check_backup_fits
    // returns nothing, so it can stop the restore only by throwing.
    const BackupHeader backup = read_backup_header(path);
    check_backup_fits(backup);
    if (!tl::ui::ask_yes_no(question + "\n\n" + set_label(target) + "的数据将被覆盖。", kTitle, this)) return;
    // Stays empty for a backup of the target itself. It is filled only after a Yes to the second
    // question, and so tells restore_account_set which foreign database was agreed to.
    QString acceptedOwner;
    if (!backup_of(backup, target.dbName)) {
        // The backup's database name serves as the label unless a listed set matches it, in which
        // case the operator sees that set's name as well.
        QString owner = "数据库 " + backup.database;
        for (const AccountSetRow& row : DM->catalog->list())
            if (backup_of(backup, row.dbName)) owner = set_label(row);
        if (!tl::ui::ask_yes_no("这个备份文件是" + owner + "的备份，不是" + set_label(target) +
                                    "的备份。\n\n确认要用它覆盖帐套“" + target.ztName + "”的数据吗？",
                                kTitle, this, tl::ui::Answer::No))
            return;
        acceptedOwner = backup.database;
    }
    // Declared outside the block so that the result survives it, while the buttons are enabled
    // again and the progress window is gone before the messages.
    RestoreOutcome outcome;
    {
        Working working(start_, close_);
        TFrmprogress progress(this, "系统正在恢复数据，请稍侯....", 10);
        tl::ui::BusyCursor busy;
        progress.step(9);
        outcome = restore_account_set(*DM->catalog, target.dbName, path, acceptedOwner);
    }
    if (outcome == RestoreOutcome::Done) {
        say("数据恢复成功！", this);
        return accept();
    }
    // Every outcome but Done ends in this message, and the dialog stays open so that the operator
    // can try again once the other users have disconnected.
    say("数据恢复没有成功，请关闭已经连接的用户！", this, tl::ui::Icon::Error);
}

}  // namespace tl::bookwarden
