#pragma once
// An account set with admin signed in and the settings read, as the administration
// windows find the program, and the calls their tests share.
#include "support/signed_in.h"

#include <QAction>

namespace tl::test {

class AdminWindowTest : public SignedInTest {
protected:
    void exec(const QString& sql, const QVariantList& params = {});
    QVariant scalar(const QString& sql, const QVariantList& params = {});
    // Runs the named action of the window's tool bar, as a click would.
    static void trigger(QWidget* window, const char* action);
};

}  // namespace tl::test
