/*
 * Builds the main window's menus and status bar and connects each command to a method that runs
 * one modal dialog. The dialogs live on the stack, so each is destroyed as soon as its exec()
 * returns. Setup, server settings, backup and the about box need only this window as parent. The
 * four commands for operators, permissions, clearing and carry-forward share run_on_current_set,
 * which opens a connection for them first.
 */
#include "bookwarden/main_window.h"

#include "bookwarden/about_box.h"
#include "bookwarden/backup_dialogs.h"
#include "bookwarden/bookwarden_dm.h"
#include "bookwarden/business_data_windows.h"
#include "bookwarden/dialog_parts.h"
#include "bookwarden/operator_windows.h"
#include "bookwarden/permission_window.h"
#include "bookwarden/server_connection.h"
#include "bookwarden/server_dialogs.h"
#include "bookwarden/setup_window.h"
#include "platform/os/desktop.h"
#include "platform/ui/guarded.h"
#include "platform/ui/messages.h"
#include "shell/maker.h"

#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>

namespace tl::bookwarden {

TFrm_bookwarden::TFrm_bookwarden() {
    setObjectName("Frm_bookwarden");
    setWindowTitle("澜石系列软件【系统设置】");
    QMenu* system = menuBar()->addMenu("系统(&A)");
    system->setObjectName("N1");
    QAction* quit = system->addAction("&1.退出(&X)");
    quit->setObjectName("X2");
    // Quitting goes through close(), the same way as the window's own close button.
    connect(quit, &QAction::triggered, this, &QWidget::close);
    QMenu* sets = menuBar()->addMenu("帐套设置(&B)");
    sets->setObjectName("N2");
    add_item(sets, "Action_setup", "&1.帐套设置", &TFrm_bookwarden::Action_setupExecute);
    add_item(sets, "N22", "2.服务器设置", &TFrm_bookwarden::N22Click);
    QMenu* data = menuBar()->addMenu("数据管理(&C)");
    data->setObjectName("N3");
    add_item(data, "N11", "1.数据备份", &TFrm_bookwarden::N11Click);
    QMenu* help = menuBar()->addMenu("帮助(&H)");
    help->setObjectName("N4");
    QAction* topics = help->addAction("1.帮助主题");
    topics->setObjectName("HelpContents1");
    topics->setShortcut(Qt::Key_F1);
    // Connected directly, without guarded, since the handler only shows a message box.
    connect(topics, &QAction::triggered, this, [this] { show_no_help(this); });
    QAction* web = help->addAction("2.楠桥官网");
    web->setObjectName("N21");
    connect(web, &QAction::triggered, this, [] { tl::os::open_url(QUrl(tl::shell::kMakerWebsite)); });
    add_item(help, "A1", "3.关于", &TFrm_bookwarden::A1Click);
    // From here on the actions are created for their names and handlers only; none is added to a
    // menu.
    add_unreached("Action_jiezhuan", "&2.经营期末结转", &TFrm_bookwarden::Action_jiezhuanExecute);
    add_unreached("Action_qingchu", "&3.清除业务数据", &TFrm_bookwarden::Action_qingchuExecute);
    add_unreached("Action_caozuo", "&1.操作员维护", &TFrm_bookwarden::Action_caozuoExecute);
    add_unreached("Action_quanxian", "&2.权限设置", &TFrm_bookwarden::Action_quanxianExecute);
    // resizeEvent uses this label without a test, so it must exist before the first resize event
    // is delivered.
    panel0_ = new QLabel("◇就绪。", this);
    panel0_->setObjectName("StatusBar_Main_0");
    statusBar()->setObjectName("StatusBar_Main");
    statusBar()->addWidget(panel0_);
    auto* panel1 = new QLabel(this);
    panel1->setObjectName("StatusBar_Main_1");
    panel1->setFixedWidth(168);
    statusBar()->addWidget(panel1);
    resize(800, 560);  // the size it takes when the operator restores it from maximised
    // This window owns the event filter, so the filter works exactly as long as the window exists.
    give_keys_back_as_dialogs_close(this);
}

QAction* TFrm_bookwarden::add_item(QMenu* menu, const QString& name, const QString& caption,
                                   void (TFrm_bookwarden::*handler)()) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    // Every item takes this one path, so an error thrown by a handler, such as a failed database
    // call, ends in guarded and not in Qt's event loop.
    connect(action, &QAction::triggered, this, tl::ui::guarded([this, handler] { (this->*handler)(); }));
    return action;
}

// The administration windows of an account set's operators and business data have no
// way in: their actions exist, disabled, and belong to no menu.
void TFrm_bookwarden::add_unreached(const QString& name, const QString& caption, void (TFrm_bookwarden::*handler)()) {
    auto* action = new QAction(caption, this);
    action->setObjectName(name);
    // A disabled QAction does not emit triggered, even when trigger() is called, so the connection
    // below stays idle until something enables the action.
    action->setEnabled(false);
    connect(action, &QAction::triggered, this, tl::ui::guarded([this, handler] { (this->*handler)(); }));
}

void TFrm_bookwarden::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    // The rest of the bar is reserved for the fixed second panel and spare room: a bar 800 wide
    // gives this label 350. Below 450 the difference would be negative, so it stops at 0.
    panel0_->setFixedWidth(qMax(0, statusBar()->width() - 450));
}

// 256 stripes from red to magenta across the top of the window.
void TFrm_bookwarden::paintEvent(QPaintEvent* e) {
    QMainWindow::paintEvent(e);
    QPainter painter(this);
    // Stripe i starts at x = 2i and is 2 pixels wide, so the last one, i = 255, covers 510 and
    // 511. The band is 512 pixels wide whatever the window's size, and only the blue part of the
    // colour changes.
    for (int i = 0; i < 256; ++i) painter.fillRect(2 * i, 0, 2, width(), QColor(255, 0, i));
}

void TFrm_bookwarden::Action_setupExecute() {
    TFrm_setup_data window(this);
    window.exec();
}

void TFrm_bookwarden::N22Click() {
    Tfrm_server_set dialog(this);
    dialog.exec();
}

void TFrm_bookwarden::N11Click() {
    TFrm_Data_BeiFen dialog(this);
    dialog.exec();
}

void TFrm_bookwarden::A1Click() {
    TFrm_system_About about(this);
    about.exec();
}

namespace {

// The window on a connection of its own to the current account set, closed with it, so
// that no connection of this program keeps a later restore waiting.
template <class Window>
void run_on_current_set(QWidget* owner) {
    // Asked for anew at each call, so a set chosen in the meantime is the one opened. DM and its
    // catalog must exist by now, which TDM::create() sees to.
    const QString db = DM->catalog->currentDatabase();
    // An empty name means no set is current; the user is told and no connection is opened.
    if (db.isEmpty()) return tl::ui::show_message("当前帐套没有被选中!", kTitle, tl::ui::Icon::Information, owner);
    tl::db::Connection set;
    // A failure to open throws before the window is built and leaves through the guarded handler
    // of the action.
    set.open(DM->catalog->onDatabase(db));
    // Declared after the connection and therefore destroyed before it, so the window's reference
    // to `set` stays valid for its whole life.
    Window window(set, owner);
    window.exec();
}

}  // namespace

// A window type fits run_on_current_set when its constructor takes the connection and then the
// owner.
void TFrm_bookwarden::Action_caozuoExecute() { run_on_current_set<TFrm_CaoZuoy_WH>(this); }

void TFrm_bookwarden::Action_quanxianExecute() { run_on_current_set<TFrm_QuanXian>(this); }

void TFrm_bookwarden::Action_qingchuExecute() { run_on_current_set<TFrm_Shuju_QingchuYewuShuju>(this); }

void TFrm_bookwarden::Action_jiezhuanExecute() { run_on_current_set<TFrm_system_jiezhuan_dialog>(this); }

}  // namespace tl::bookwarden
