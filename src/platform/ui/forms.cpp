#include "platform/ui/forms.h"

#include "platform/ui/mdi_host.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>

namespace tl::ui {

namespace {

QMdiSubWindow* frame_of(QWidget* window) { return qobject_cast<QMdiSubWindow*>(window->parentWidget()); }

// Closed and waiting for the event loop to free it. A child window knows; a window of
// its own was hidden by its close (minimising does not hide it).
bool is_closing(const QWidget* w) {
    if (const auto* child = qobject_cast<const MdiChildWindow*>(w)) return child->isClosing();
    return w->testAttribute(Qt::WA_DeleteOnClose) && w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

void bring_forward_framed(QMdiSubWindow* frame, QWidget* window) {
    if (frame->isMinimized()) frame->showNormal();
    window->show();
    frame->show();
    if (QMdiArea* area = frame->mdiArea()) area->setActiveSubWindow(frame);
    frame->raise();
    window->setFocus();
}

}  // namespace

namespace detail {

QWidget* find_open_window(const std::type_info& type) {
    for (QWidget* w : QApplication::allWidgets()) {
        if (typeid(*w) != type || is_closing(w)) continue;
        if (w->isWindow() || frame_of(w)) return w;
    }
    return nullptr;
}

void bring_forward(QWidget* window) {
    if (QMdiSubWindow* frame = frame_of(window)) return bring_forward_framed(frame, window);
    if (window->isMinimized())
        window->showNormal();
    else
        window->show();
    window->raise();
    window->activateWindow();
}

void show_new_window(QWidget* window) {
    if (!frame_of(window) && !window->isWindow()) window->setWindowFlag(Qt::Window);
    const QSize wanted = window->size();
    window->show();
    QMdiSubWindow* frame = frame_of(window);
    if (!frame) return;
    // The frame was made before the window knew its size: give the window the size it
    // asked for, inside the frame's borders.
    frame->resize(wanted + frame->size() - window->size());
    if (QMdiArea* area = frame->mdiArea()) area->setActiveSubWindow(frame);
}

}  // namespace detail

QPoint form_position(QSize screen, QSize window) {
    const int left = (screen.width() - window.width()) / 2;
    const int top = screen.height() / 2 - (window.height() * 9) / 16;
    return {std::max(left, 0), std::max(top, 0)};
}

void place_form(QWidget* window) {
    QWidget* target = frame_of(window) ? frame_of(window) : window;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    target->move(form_position(screen->geometry().size(), target->size()));
}

}  // namespace tl::ui
