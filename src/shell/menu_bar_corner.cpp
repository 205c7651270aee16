#include "shell/menu_bar_corner.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMenuBar>

namespace tl::shell {

MenuBarCorner::MenuBarCorner(QMenuBar* bar, QWidget* button) : QObject(bar), bar_(bar) {
    corner_ = new QWidget(bar);
    corner_->setObjectName("menu_bar_corner");
    row_ = new QHBoxLayout(corner_);
    row_->setContentsMargins(0, 0, 0, 0);
    row_->setSpacing(4);
    row_->addWidget(button);
    bar_->setCornerWidget(corner_, Qt::TopRightCorner);
    bar_->installEventFilter(this);
    corner_->installEventFilter(this);
}

// The host sets a child's buttons as the bar's corner widget and takes them out of wherever
// they are when the child is no longer maximised. Either way the corner is settled once the
// host is done.
bool MenuBarCorner::eventFilter(QObject* watched, QEvent* e) {
    if ((watched == bar_ && e->type() == QEvent::ChildAdded) ||
        (watched == corner_ && e->type() == QEvent::ChildRemoved))
        QMetaObject::invokeMethod(this, &MenuBarCorner::takeBackTheCorner, Qt::QueuedConnection);
    return QObject::eventFilter(watched, e);
}

void MenuBarCorner::takeBackTheCorner() {
    QWidget* placed = bar_->cornerWidget(Qt::TopRightCorner);
    if (placed && placed != corner_) {
        row_->addWidget(placed);
        placed->show();
    }
    // set again even when it stayed: the bar lays its menus out anew for the corner's new width
    bar_->setCornerWidget(corner_, Qt::TopRightCorner);
    corner_->show();
}

}  // namespace tl::shell
