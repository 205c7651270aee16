#pragma once
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include <type_traits>

class QEventLoop;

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
    // Closes the window dropping what it holds unsaved, without the question its close
    // otherwise asks: for a window whose content is no longer whole.
    void closeUnasked();
    // Within closeUnasked: the window's close handler asks nothing and keeps nothing.
    bool closingUnasked() const { return closingUnasked_; }
    // Where the focus goes when the window is activated, as a window of its own has it: the
    // field it last had, else where it starts (start_field.h: the field it chose before or
    // during its first show, or its first typed box); nullptr when nothing in it takes the focus.
    QWidget* ownField();
    // Puts the focus there, as the host does whenever it activates the window or changes its
    // state; the box it started in has its text selected until the operator moves on.
    void focusOwnField();
    // A new document starts where the window opened: where start_field.h starts a window that
    // chose no field, the field it had on the last document forgotten.
    void focusFirstField();
    // Shows the window as an application-modal dialog of its owner and returns once it has
    // closed (its 退出, Escape, the close box), leaving it to the caller to free. For a
    // window made outside the host: run_modal.
    void execModal();

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    friend class MdiHost;
    // Notes `field` as the one the window has, unless the host is moving the focus about.
    void noteFocus(QWidget* field);
    // The host has made the window the active child: the focus goes to its own field.
    void activated();
    // The frame was maximised, restored or minimised, by the program or by its own title bar.
    void stateChanged();

    QPointer<QMdiSubWindow> frame_;
    QPointer<QWidget> lastField_;
    QPointer<QWidget> startField_;     // where it started, its text selected, until the operator moved on
    bool shown_ = false;               // its first show has run
    bool activating_ = false;          // from the frame's aboutToActivate until the host has made it active
    bool changingState_ = false;       // while the frame handles a change of its state
    QEventLoop* modalLoop_ = nullptr;  // while execModal waits
    bool closing_ = false;
    bool closingUnasked_ = false;
};

namespace detail {
// The next MdiChildWindow made stays out of the host.
void keep_next_window_out_of_host();
}  // namespace detail

// Runs a window of the host's kind as a modal dialog of `owner`, the way a dialog runs:
// made for this one use outside the host, shown modally until it closes, then freed.
// `instance` (the class's program-wide variable) holds it meanwhile.
template <class W>
void run_modal(QPointer<W>& instance, QWidget* owner) {
    static_assert(std::is_base_of_v<MdiChildWindow, W>, "run_modal runs windows of the host's kind");
    detail::keep_next_window_out_of_host();
    QPointer<W> window = new W(owner);
    instance = window;
    window->execModal();
    delete window.data();
}

}  // namespace tl::ui
