#include "platform/ui/mdi_host.h"

#include "platform/ui/child_letters_first.h"
#include "platform/ui/forms.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <utility>

namespace tl::ui {

namespace {
QPointer<MdiHost> hostInstance;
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
    if (e->type() != QEvent::Close || !e->isAccepted()) return handled;
    closing_ = true;
    // The frame outlives its widget unless told: close it with the window, whatever
    // the derived window's own close handler did, so no empty frame stays behind.
    if (frame_) frame_->close();
    if (modalLoop_) modalLoop_->quit();
    return handled;
}

}  // namespace tl::ui
