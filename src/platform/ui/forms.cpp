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
    // a window that was the active one already gets no activation: its field all the same
    if (auto* child = qobject_cast<MdiChildWindow*>(window)) child->focusOwnField();
}

// A child window within the host's visible area: no larger than the area, placed as
// form_position places a window on the screen. A maximised or minimised window keeps
// the place the host gives it.
void fit_into_host(QMdiSubWindow* frame) {
    const QMdiArea* area = frame->mdiArea();
    if (!area || frame->isMaximized() || frame->isMinimized()) return;
    const QSize visible = area->viewport()->size();
    frame->resize(frame->size().boundedTo(visible));
    frame->move(form_position(visible, frame->size()));
}

}  // namespace

namespace {

WindowGate& window_gate() {
    static WindowGate gate;
    return gate;
}

}  // namespace

void set_window_gate(WindowGate gate) { window_gate() = std::move(gate); }

namespace detail {

bool may_open(const char* qualifiedClassName, QWidget* owner) {
    if (!window_gate()) return true;
    const QString name = QString::fromLatin1(qualifiedClassName);
    return window_gate()(name.mid(name.lastIndexOf(u':') + 1), owner);
}

QWidget* find_open_window(const std::type_info& type) {
    for (QWidget* w : QApplication::allWidgets()) {
        if (typeid(*w) != type || is_closing(w)) continue;
        if (w->isWindow() || frame_of(w)) return w;
    }
    return nullptr;
}

void bring_forward(QWidget* window) {
    // An opener that makes the window itself (to hand it what to edit) finds it here before
    // it was ever shown: it opens as a new window does, at the size its controls need.
    if (!window->testAttribute(Qt::WA_WState_ExplicitShowHide)) return show_new_window(window);
    if (QMdiSubWindow* frame = frame_of(window)) return bring_forward_framed(frame, window);
    if (window->isMinimized()) window->showNormal();
    else window->show();
    window->raise();
    window->activateWindow();
}

void show_new_window(QWidget* window) {
    if (!frame_of(window) && !window->isWindow()) window->setWindowFlag(Qt::Window);
    // A window that never set its size (an editor of a few fields) asks for what its
    // controls need: its size before the first show is a placeholder.
    const QSize wanted = window->testAttribute(Qt::WA_Resized)
                             ? window->size().expandedTo(window->minimumSizeHint())
                             : window->sizeHint().expandedTo(window->minimumSizeHint());
    window->show();
    QMdiSubWindow* frame = frame_of(window);
    if (!frame) return;
    // The host maximises a window shown while the active one is maximised, and keeps the
    // geometry it had then to restore it to: give that geometry the window's own size
    // first, so that restoring brings the window back as it was meant to be.
    const bool maximised = frame->isMaximized();
    if (maximised) frame->showNormal();
    // The frame was made before the window knew its size: the size it asked for, inside
    // the frame's borders.
    frame->resize(wanted + frame->size() - window->size());
    fit_into_host(frame);
    if (maximised) frame->showMaximized();
    if (QMdiArea* area = frame->mdiArea()) area->setActiveSubWindow(frame);
}

}  // namespace detail

QPoint form_position(QSize screen, QSize window) {
    const int left = (screen.width() - window.width()) / 2;
    const int top = screen.height() / 2 - (window.height() * 9) / 16;
    return {std::max(left, 0), std::max(top, 0)};
}

void place_form(QWidget* window) {
    if (QMdiSubWindow* frame = frame_of(window)) return fit_into_host(frame);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    window->move(form_position(screen->geometry().size(), window->size()));
}

}  // namespace tl::ui
