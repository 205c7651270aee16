#pragma once
// Works on a modal dialog while it is shown: the dialog's exec() blocks the test, so the
// steps run from the event loop the dialog spins.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include <functional>

namespace tl::test {

// Runs `steps` on the modal dialog of class D that `open` shows, while it is shown, and
// closes it afterwards if the steps left it open. Fails when no such dialog showed.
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
        if (dialog->isVisible()) dialog->reject();
    });
    timer.start(0);
    open();
    timer.stop();
    EXPECT_TRUE(shown) << "no " << D::staticMetaObject.className() << " was shown";
}

}  // namespace tl::test
