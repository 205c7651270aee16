#include "platform/ui/mdi_host.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QShortcut>

namespace tl::ui {

namespace {
QPointer<MdiHost> current;
}

MdiHost::MdiHost(QWidget* parent) : QMdiArea(parent) {
    setObjectName("mdi_host");
    current = this;
    // Whatever the window's state, a maximised one without its title bar included.
    auto* close = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4), this);
    close->setContext(Qt::WindowShortcut);
    connect(close, &QShortcut::activated, this, [this] {
        if (QMdiSubWindow* active = activeSubWindow()) active->close();
    });
}

MdiHost::~MdiHost() {
    if (current == this) current = nullptr;
}

MdiHost* MdiHost::instance() { return current; }

MdiChildWindow::MdiChildWindow(QWidget* owner) : QMainWindow(owner, Qt::Window) {
    setAttribute(Qt::WA_DeleteOnClose);
    if (MdiHost* host = MdiHost::instance()) frame_ = host->addSubWindow(this);
}

bool MdiChildWindow::event(QEvent* e) {
    const bool handled = QMainWindow::event(e);
    if (e->type() != QEvent::Close || !e->isAccepted()) return handled;
    closing_ = true;
    // The frame outlives its widget unless told: close it with the window, whatever
    // the derived window's own close handler did, so no empty frame stays behind.
    if (frame_) frame_->close();
    return handled;
}

}  // namespace tl::ui
