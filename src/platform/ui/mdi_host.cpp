#include "platform/ui/mdi_host.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>

namespace tl::ui {

namespace {
QPointer<MdiHost> hostInstance;
}

MdiHost::MdiHost(QWidget* parent) : QMdiArea(parent) {
    setObjectName("mdi_host");
    // Closing a window activates the one used before it, the one the operator came from,
    // rather than the oldest window of the host.
    setActivationOrder(QMdiArea::ActivationHistoryOrder);
    hostInstance = this;
}

MdiHost::~MdiHost() {
    if (hostInstance == this) hostInstance = nullptr;
}

MdiHost* MdiHost::instance() { return hostInstance; }

MdiChildWindow::MdiChildWindow(QWidget* owner) : QMainWindow(owner, Qt::Window) {
    setAttribute(Qt::WA_DeleteOnClose);
    if (MdiHost* host = MdiHost::instance()) frame_ = host->addSubWindow(this);
}

bool MdiChildWindow::event(QEvent* e) {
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
    return handled;
}

}  // namespace tl::ui
