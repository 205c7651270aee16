/*
 * Shows the catalog's account sets in a grid and runs the operations on them. The grid is a
 * picture of rows_, which refresh() reads from the catalog; the handlers take their set from
 * selected() and call refresh() again where the list may have changed. Creating or deleting a set
 * leads on to endProgram(), whereas marking the current set, demo data and restoring leave the
 * window open. Handlers are connected through add_button, whose guarded wrapper receives the
 * exceptions they do not catch themselves.
 */
#include "bookwarden/setup_window.h"

#include "bookwarden/backup_dialogs.h"
#include "bookwarden/bookwarden_dm.h"
#include "bookwarden/dialog_parts.h"
#include "bookwarden/new_set_dialog.h"
#include "bookwarden/progress_window.h"
#include "bookwarden/restore.h"
#include "bookwarden/server_connection.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/error_box.h"
#include "platform/ui/guarded.h"
#include "platform/ui/messages.h"
#include "shell/startup.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

namespace tl::bookwarden {

TFrm_setup_data::TFrm_setup_data(QWidget* owner) : QDialog(owner) {
    setObjectName("Frm_setup_data");
    setWindowTitle("配置帐套");
    grid_ = new QTableWidget(0, 5, this);
    grid_->setObjectName("DBGrid_zhtao");
    grid_->setHorizontalHeaderLabels({"帐套名称", "数据库", "服务器", "建立时间", "当前帐套"});
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    // the arrows walk the sets; Tab and Shift+Tab leave the list for the buttons
    grid_->setTabKeyNavigation(false);
    grid_->verticalHeader()->hide();
    // Only the first four of the five columns get a width; the last keeps Qt's default.
    for (int i = 0; i < 4; ++i) grid_->setColumnWidth(i, QList<int>{150, 100, 100, 164}[i]);
    buttons_ = new QWidget(this);
    new QHBoxLayout(buttons_);
    add_button("Button_new", "新建(&N)", &TFrm_setup_data::Button_newClick)->setToolTip("新建一个空帐套");
    add_button("Button_del", "删除(&D)", &TFrm_setup_data::Button_delClick)->setToolTip("删除一个帐套");
    add_button("BitBtn_yes", "当前帐套", &TFrm_setup_data::BitBtn_yesClick);
    add_button("Button1", "恢复演示数据", &TFrm_setup_data::Button1Click);
    add_button("Button2", "数据恢复", &TFrm_setup_data::Button2Click);
    auto* close = new QPushButton("退出(&E)", buttons_);
    close->setObjectName("BitBtn_close");
    buttons_->layout()->addWidget(close);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_);
    layout->addWidget(buttons_);
    resize(720, 400);
    // Reads DM->catalog at once, so the data module and its catalog must exist before this window
    // is constructed.
    refresh();
}

QPushButton* TFrm_setup_data::add_button(const QString& name, const QString& caption,
                                         void (TFrm_setup_data::*handler)()) {
    auto* button = new QPushButton(caption, buttons_);
    button->setObjectName(name);
    // With auto-default off, Enter in the grid does not start one of these actions, deleting among
    // them.
    button->setAutoDefault(false);
    buttons_->layout()->addWidget(button);
    connect(button, &QPushButton::clicked, this, tl::ui::guarded([this, handler] { (this->*handler)(); }));
    return button;
}

void TFrm_setup_data::refresh() {
    // Taken before setRowCount, which can move the cursor when rows disappear.
    const int keep = grid_->currentRow();
    // Grid and rows_ are filled in the same order, so a grid row number is also the index into
    // rows_. selected() relies on this; sorting the grid by itself would make the handlers act on
    // the wrong set.
    rows_ = DM->catalog->list();
    grid_->setRowCount(int(rows_.size()));
    for (int r = 0; r < rows_.size(); ++r) {
        const AccountSetRow& row = rows_[r];
        const QStringList texts{row.ztName, row.dbName, row.dbServer, row.createdAt.toString("yyyy-MM-dd HH:mm:ss"),
                                row.current ? "是" : "否"};
        for (int c = 0; c < texts.size(); ++c) {
            auto* item = new QTableWidgetItem(texts[c]);
            if (c == 4) item->setTextAlignment(Qt::AlignCenter);
            if (row.current) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
                item->setForeground(Qt::red);
            }
            // The grid owns the item and deletes the one it replaces, so a refresh needs no
            // cleanup.
            grid_->setItem(r, c, item);
        }
    }
    // The cursor keeps its position, not its set. After the last of three rows is deleted, keep is
    // 2 and is bounded to 1; on the first fill it is -1 and becomes 0.
    if (!rows_.isEmpty()) grid_->selectRow(qBound(0, keep, int(rows_.size()) - 1));
}

AccountSetRow TFrm_setup_data::selected() const {
    const int r = grid_->currentRow();
    // Handlers recognise the default row by its empty ztName and return without acting.
    return r >= 0 && r < rows_.size() ? rows_[r] : AccountSetRow{};
}

// Whatever came of the new-set dialog (a set created, a creation that failed, or 取消),
// the program ends after it: one run creates at most one set.
void TFrm_setup_data::Button_newClick() {
    TFrm_newzt dialog(this);
    if (dialog.exec() == QDialog::Accepted && createSet(dialog.ztName(), dialog.dbName())) {
        refresh();
        say("新帐套创建成功，配置帐套自动关闭。!", this);
    }
    endProgram();
}

bool TFrm_setup_data::createSet(const QString& ztName, const QString& dbName) {
    // Declared outside the block because the progress window and busy cursor are destroyed at its
    // end, before the warning is shown.
    QString warning;
    {
        TFrmprogress progress(this, "正在创建帐套，请稍候...", 50);
        tl::ui::BusyCursor busy;
        progress.step();
        try {
            warning = DM->catalog->create(ztName, dbName);
        } catch (const tl::db::DbError& e) {
            say("新建没有成功，请重试。", this);
            tl::ui::show_error_box(e.text(), this);
            say("不允许连续创建多个帐套，如果创建出现问题，请关闭帐套系统重新登录进行创建。", this);
            return false;
        }
        // create() is given nothing to report progress to, so the bar jumps here; both steps
        // together make up the 50 passed above.
        progress.step(49);
    }
    // A warning does not undo the creation: the result is still true, and the caller refreshes and
    // reports success.
    if (!warning.isEmpty()) say(warning, this, tl::ui::Icon::Warning);
    return true;
}

void TFrm_setup_data::Button_delClick() {
    const AccountSetRow row = selected();
    if (row.ztName.isEmpty()) return;
    if (!tl::ui::ask_yes_no("此操作会删除帐套数据，无法恢复!\n\n您真要删除帐套“" + row.ztName + "”吗?", kTitle, this,
                            tl::ui::Answer::No))
        return;
    try {
        tl::ui::BusyCursor busy;
        DM->catalog->remove(row.dbName.trimmed());
    } catch (const tl::db::DbError& e) {
        // Read again before the messages, so the list behind them is the catalog's after the
        // failed attempt. Unlike a failed creation, a failed deletion leaves the program running.
        refresh();
        say("刚创建的帐套无法删除,你可以重新登陆后在删除!", this);
        tl::ui::show_error_box(e.text(), this);
        return;
    }
    refresh();
    say("删除套创建成功，配置帐套自动关闭。!", this);
    endProgram();
}

// A set created or deleted changes what every program reading the catalog started with:
// the administration program ends, and is started again for the next change.
void TFrm_setup_data::endProgram() {
    // accept() closes only this dialog, so the end of the program is requested separately.
    accept();
    tl::shell::request_terminate();
}

void TFrm_setup_data::BitBtn_yesClick() {
    const AccountSetRow row = selected();
    if (row.ztName.isEmpty()) return;
    // This call goes by the set's display name, while deleting and demo data go by the trimmed
    // database name. The refresh after it moves the red, bold marking to the new current set.
    DM->catalog->markCurrent(row.ztName);
    refresh();
}

void TFrm_setup_data::Button1Click() {
    const AccountSetRow row = selected();
    if (row.ztName.isEmpty()) return;
    if (!tl::ui::ask_yes_no(
            "此操作将使本帐套的数据恢复成演示数据，\n\n原有的数据将全部丢失，且不可恢复!\n\n您确认要将帐套“" +
                row.ztName + "”恢复为演示数据吗?",
            kTitle, this))
        return;
    // Left unset on purpose of the block below: if the replacement throws, the exception leaves
    // this method and outcome is not read.
    RestoreOutcome outcome;
    {
        TFrmprogress progress(this, "系统正在恢复演示数据，请稍候...", 10);
        tl::ui::BusyCursor busy;
        progress.step(9);
        outcome = replace_with_demo_data(*DM->catalog, row.dbName.trimmed());
        progress.step();
    }
    // A DbError skips both messages; any outcome other than Done is reported as users still being
    // connected.
    if (outcome == RestoreOutcome::Done) return say("恢复成功。", this);
    say("数据恢复没有成功，请关闭已经连接的用户！", this, tl::ui::Icon::Error);
}

void TFrm_setup_data::Button2Click() {
    TFrm_Data_HuiFu dialog(this);
    // The result is not looked at: the list is read again however the dialog was closed.
    dialog.exec();
    refresh();
}

}  // namespace tl::bookwarden
