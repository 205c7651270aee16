#include "shell/main_window.h"

#include "platform/ui/guarded.h"
#include "platform/ui/mdi_host.h"
#include "shell/class_pub.h"
#include "shell/menu_bar_corner.h"
#include "shell/navigation_panel.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QToolButton>

namespace tl::shell {

QPointer<Tfrm_main> frm_main;

namespace {

// The accounting period shows beside the operator: the period decides what may still change.
constexpr int kPanelWidths[] = {200, 200, 200, 400, 100};

QBrush background_brush(const QSize& size) {
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, QColor(222, 235, 247));
    g.setColorAt(1, QColor(160, 196, 228));
    return QBrush(g);
}

}  // namespace

Tfrm_main::Tfrm_main(QWidget* parent) : QMainWindow(parent) {
    setObjectName("frm_main");
    setWindowTitle("Tradeloom");
    host_ = new tl::ui::MdiHost(this);
    setCentralWidget(host_);
    menuBar()->setObjectName("MainMenu1");
    actions_ = build_main_menu(menuBar(), [this](const QString& item) {
        tl::ui::run_guarded([&] { menu_click(item); });
    });
    connect(new QShortcut(QKeySequence(Qt::Key_F10), this), &QShortcut::activated, this, [this] { press_lone_alt(); });
    build_status_bar();
    build_buttons();
    register_own_commands();
    resize(1024, 700);  // the size it takes when the operator restores it
    setWindowState(Qt::WindowMaximized);
}

void Tfrm_main::build_status_bar() {
    statusBar()->setObjectName("StatusBar1");
    for (int width : kPanelWidths) {
        auto* panel = new QLabel(this);
        panel->setObjectName(QString("StatusBar1_panel%1").arg(panels_.size()));
        panel->setFixedWidth(width);
        panel->setVisible(width > 0);
        statusBar()->addWidget(panel);
        panels_ << panel;
    }
}

void Tfrm_main::build_buttons() {
    // At the right end of the menu bar, 60 pixels from the window's edge; a maximised child's
    // buttons join it there.
    navigation_button_ = new QPushButton("导航", this);
    navigation_button_->setObjectName("BitBtn1");
    navigation_button_->setFixedWidth(56);
    navigation_button_->setFlat(true);
    new MenuBarCorner(menuBar(), navigation_button_);
    connect(navigation_button_, &QPushButton::clicked, this, [] { open_navigation_panel(); });
    report_definitions_button_ = new QToolButton(host_);
    report_definitions_button_->setObjectName("SpeedButton1");
    report_definitions_button_->setAutoRaise(true);
    report_definitions_button_->setFixedSize(14, 13);
    report_definitions_button_->move(0, 0);
    report_definitions_button_->hide();
    connect(report_definitions_button_, &QToolButton::clicked, this, tl::ui::guarded([this] { run_target("Tfrm_rep_set"); }));
}

// F10 does what a lone Alt does (tl::ui::Application's style): the menu bar takes the keys on
// its first menu, with no menu dropped open, so that a menu's letter opens that menu and the
// arrows walk the bar; F10 again or Escape gives the keys back. The bar answers a lone Alt
// only as the key itself, pressed and let go.
void Tfrm_main::press_lone_alt() {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(this, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(this, &release);
}

void Tfrm_main::set_status_panel(int i, const QString& text) { panels_.at(i)->setText(text); }

QString Tfrm_main::status_panel(int i) const { return panels_.at(i)->text(); }

void Tfrm_main::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (shown_once_) return;
    shown_once_ = true;
    tl::ui::run_guarded([this] { FormShow(); });
}

void Tfrm_main::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    host_->setBackground(background_brush(host_->size()));
}

// The program ends with its main window, once every open window has closed: each asks its
// own question first (a document with unsaved changes), and one that stays open keeps the
// program open.
void Tfrm_main::closeEvent(QCloseEvent* e) {
    for (QMdiSubWindow* frame : host_->subWindowList()) {
        if (frame->close()) continue;
        e->ignore();
        return;
    }
    e->accept();
}

}  // namespace tl::shell
