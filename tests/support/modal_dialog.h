#pragma once
// Works on a modal dialog while it is shown: the dialog's exec() blocks the test, so the
// steps run from the event loop the dialog spins.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <type_traits>

namespace tl::test {

// Runs `steps` on the modal dialog (or window run as one) of class D that `open` shows,
// while it is shown, and closes it afterwards if the steps left it open. Fails when no such
// dialog showed.
template <class D>
void with_modal(const std::function<void()>& open, const std::function<void(D&)>& steps) {
    bool shown = false;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
        if (!dialog) return;
        shown = true;
        steps(*dialog);
        if (!dialog->isVisible()) return;
        if constexpr (std::is_base_of_v<QDialog, D>) dialog->reject();
        else dialog->close();  // a window run as a dialog
    });
    timer.start(0);
    open();
    timer.stop();
    EXPECT_TRUE(shown) << "no " << D::staticMetaObject.className() << " was shown";
}

// Runs `act`, closing at once any modal dialog it shows, so that a dialog shown where a
// refusal was expected fails the test instead of holding it; whether one showed.
inline bool shows_modal(const std::function<void()>& act) {
    bool shown = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || qobject_cast<QMenu*>(dialog)) return;
        shown = true;
        dialog->close();
    });
    closer.start(10);
    act();
    return shown;
}

// Hands the window that `open` shows to `look`, and closes it: a modal one while it is
// shown, any other the one `open` returns (nothing when it returns none).
inline void look_at_opened(const std::function<QWidget*()>& open, const std::function<void(QWidget*)>& look) {
    bool seen = false;
    QTimer modal;
    QObject::connect(&modal, &QTimer::timeout, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || qobject_cast<QMenu*>(dialog)) return;
        modal.stop();
        seen = true;
        const QPointer<QWidget> shown(dialog);
        look(dialog);
        if (shown) dialog->close();  // unless the look closed it for good
    });
    modal.start(0);
    const QPointer<QWidget> window = open();
    modal.stop();
    if (seen || !window) return;
    look(window);
    if (window) window->close();
}

}  // namespace tl::test
