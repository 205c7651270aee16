#include "platform/ui/mdi_host.h"

#include "platform/ui/child_letters_first.h"
#include "platform/ui/forms.h"
#include "platform/ui/start_field.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QScopedValueRollback>
#include <QWindowStateChangeEvent>
#include <utility>

namespace tl::ui {

namespace {
QPointer<MdiHost> hostInstance;

MdiChildWindow* child_holding(QWidget* w) {
    for (QWidget* p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget())
        if (auto* child = qobject_cast<MdiChildWindow*>(p)) return child;
    return nullptr;
}

// Set for the one window run_modal makes next; its constructor takes it back at once.
bool nextOutOfHost = false;
}  // namespace

void detail::keep_next_window_out_of_host() { nextOutOfHost = true; }

MdiHost::MdiHost(QWidget* parent) : QMdiArea(parent) {
    setObjectName("mdi_host");
    // Closing a window activates the one used before it, the one the operator came from,
    // rather than the oldest window of the host.
    setActivationOrder(QMdiArea::ActivationHistoryOrder);
    new ChildLettersFirst(this);
    connect(qApp, &QApplication::focusChanged, this, [](QWidget*, QWidget* now) {
        if (MdiChildWindow* child = child_holding(now)) child->noteFocus(now);
    });
    connect(this, &QMdiArea::subWindowActivated, this, [](QMdiSubWindow* frame) {
        if (auto* child = frame ? qobject_cast<MdiChildWindow*>(frame->widget()) : nullptr) child->activated();
    });
    hostInstance = this;
}

MdiHost::~MdiHost() {
    if (hostInstance == this) hostInstance = nullptr;
}

MdiHost* MdiHost::instance() { return hostInstance; }

MdiChildWindow::MdiChildWindow(QWidget* owner) : QMainWindow(owner, Qt::Window) {
    setAttribute(Qt::WA_DeleteOnClose);
    if (std::exchange(nextOutOfHost, false)) return;
    if (MdiHost* host = MdiHost::instance()) frame_ = host->addSubWindow(this);
    if (!frame_) return;
    // What the focus does from here until the host has made the window active is the host's doing,
    // and so is what it does while the frame takes a new state.
    connect(frame_, &QMdiSubWindow::aboutToActivate, this, [this] { activating_ = true; });
    frame_->installEventFilter(this);
}

// The frame maximises, restores or minimises itself as it handles the change of its state,
// whoever asked for it (the program or the frame's own title bar): the change is handed on
// here, so that what it does to the focus is known to be the host's doing.
bool MdiChildWindow::eventFilter(QObject* watched, QEvent* e) {
    if (watched != frame_ || e->type() != QEvent::WindowStateChange || changingState_ ||
        static_cast<QWindowStateChangeEvent*>(e)->isOverride())
        return QMainWindow::eventFilter(watched, e);
    changingState_ = true;
    QCoreApplication::sendEvent(frame_, e);
    changingState_ = false;
    stateChanged();
    return true;
}

// The host hides a child's frame for a moment as it maximises or restores it, and the focus
// then moves on to the next control; activating a child, it focuses the control after the
// one the child had, or a pop-up waiting hidden under its lines: moves the operator never made.
// Nor did the operator move the focus before the window first showed: its show filling it
// (a tree it loads takes the focus) chooses where it starts, noted at the end of that show.
void MdiChildWindow::noteFocus(QWidget* field) {
    if (!frame_ || !shown_ || activating_ || changingState_ || frame_->isHidden() || !takes_keys(this, field)) return;
    lastField_ = field;
    if (field != startField_) startField_ = nullptr;  // the operator has moved on
}

QWidget* MdiChildWindow::ownField() {
    if (takes_keys(this, lastField_)) return lastField_;
    // not yet noted: where it starts, from the field it chose or was given while the main
    // window was not active
    return start_field(this, focusWidget());
}

void MdiChildWindow::focusFirstField() {
    lastField_ = nullptr;
    startField_ = start_field(this);
    if (!startField_) return;
    startField_->setFocus(Qt::OtherFocusReason);
    select_start_text(startField_);
}

// The host moves the focus about as it shows a frame (and a box that loses it so loses its
// selection): its start has its text selected each time the keys come back to it, until the
// operator moves on.
void MdiChildWindow::focusOwnField() {
    QWidget* field = ownField();
    if (!field) return;
    if (!startField_ && !lastField_) startField_ = field;  // a window that notes no field (run as a dialog)
    field->setFocus(Qt::ActiveWindowFocusReason);
    if (field == startField_) select_start_text(field);
}

void MdiChildWindow::activated() {
    activating_ = false;
    focusOwnField();
}

// Restoring a child from maximised, the host leaves the focus where hiding the frame moved it.
void MdiChildWindow::stateChanged() {
    if (!frame_ || closing_) return;
    const Qt::WindowStates now = frame_->windowState();
    if ((now & Qt::WindowActive) && !(now & Qt::WindowMinimized)) focusOwnField();
}

void MdiChildWindow::closeUnasked() {
    const QScopedValueRollback unasked(closingUnasked_, true);
    close();
}

void MdiChildWindow::execModal() {
    // its caller frees it: closing only ends the wait
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowFlags(windowFlags() | Qt::Dialog);
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    const QPointer<MdiChildWindow> self(this);
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    modalLoop_ = &loop;
    show();
    place_form(this);
    focusOwnField();
    loop.exec(QEventLoop::DialogExec);
    if (self) modalLoop_ = nullptr;
}

bool MdiChildWindow::event(QEvent* e) {
    // Run as a dialog, Escape that no control took closes it, as it closes a dialog.
    if (modalLoop_ && e->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(e);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            close();
            return true;
        }
    }
    // Ctrl+F4 closes the window whatever its state (a maximised one has no title bar)
    // and whatever control has the focus: claimed before any shortcut can take it.
    if (e->type() == QEvent::ShortcutOverride || e->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(e);
        if (key->key() == Qt::Key_F4 && key->modifiers() == Qt::ControlModifier) {
            e->accept();
            if (e->type() == QEvent::KeyPress) close();
            return true;
        }
    }
    const bool handled = QMainWindow::event(e);
    // The field the window chose by the end of its first show is where it starts: noted now,
    // before the host moves the focus about as it gives the new frame the state of the others
    // (hiding a frame to restore or maximise it hands the focus on to the next control).
    if (e->type() == QEvent::Show && !std::exchange(shown_, true) && frame_ && !lastField_)
        startField_ = lastField_ = ownField();
    if (e->type() != QEvent::Close || !e->isAccepted()) return handled;
    closing_ = true;
    // The frame outlives its widget unless told: close it with the window, whatever
    // the derived window's own close handler did, so no empty frame stays behind.
    if (frame_) frame_->close();
    if (modalLoop_) modalLoop_->quit();
    return handled;
}

}  // namespace tl::ui
