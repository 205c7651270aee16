#include "bookwarden/main_window.h"

#include "bookwarden/about_box.h"
#include "bookwarden/backup_dialogs.h"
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
    connect(topics, &QAction::triggered, this,
            [this] { tl::ui::show_message("本程序没有帮助文件。", "澜石系列软件", tl::ui::Icon::Information, this); });
    QAction* web = help->addAction("2.楠桥官网");
    web->setObjectName("N21");
    connect(web, &QAction::triggered, this, [] { tl::os::open_url(QUrl(tl::shell::kMakerWebsite)); });
    add_item(help, "A1", "3.关于", &TFrm_bookwarden::A1Click);
    panel0_ = new QLabel("◇就绪。", this);
    panel0_->setObjectName("StatusBar_Main_0");
    statusBar()->setObjectName("StatusBar_Main");
    statusBar()->addWidget(panel0_);
    auto* panel1 = new QLabel(this);
    panel1->setObjectName("StatusBar_Main_1");
    panel1->setFixedWidth(168);
    statusBar()->addWidget(panel1);
}

QAction* TFrm_bookwarden::add_item(QMenu* menu, const QString& name, const QString& caption,
                                   void (TFrm_bookwarden::*handler)()) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, tl::ui::guarded([this, handler] { (this->*handler)(); }));
    return action;
}

void TFrm_bookwarden::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    panel0_->setFixedWidth(qMax(0, statusBar()->width() - 450));
}

// 256 stripes from red to magenta across the top of the window.
void TFrm_bookwarden::paintEvent(QPaintEvent* e) {
    QMainWindow::paintEvent(e);
    QPainter painter(this);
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

}  // namespace tl::bookwarden
