#pragma once
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace tl::ui {

// The main window's client area: the windows of the business subsystems open in it
// as multiple-document children. A program has one; the newest host is the one that
// children join.
class MdiHost : public QMdiArea {
    Q_OBJECT
public:
    explicit MdiHost(QWidget* parent = nullptr);
    ~MdiHost() override;
    static MdiHost* instance();
};

// Base of the windows that live in the host: it joins the host as a sub-window when
// created (a top-level window of its owner when no host exists, as in tests), shows
// itself with show(), and frees itself, frame and all, when closed — so the
// program-wide QPointer to it clears; Ctrl+F4 closes it. Tool bars and a status bar come with QMainWindow.
class MdiChildWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MdiChildWindow(QWidget* owner = nullptr);
    // The frame in the host, or nullptr when the window stands alone.
    QMdiSubWindow* subWindow() const { return frame_; }
    // Closed and waiting for the event loop to free it.
    bool isClosing() const { return closing_; }

protected:
    bool event(QEvent* e) override;

private:
    QPointer<QMdiSubWindow> frame_;
    bool closing_ = false;
};

}  // namespace tl::ui
