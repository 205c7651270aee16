#pragma once
// An account set with the installed pictures and licence text beside the program,
// config.ini pointing at it, the catalog open and a main window.
#include "fake_windows.h"
#include "support/account_set.h"
#include "support/message_script_guard.h"
#include "support/signed_in.h"

namespace tl::test {

class ShellTest : public AccountSetTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Shows the main window for an operator whose role lists `role` (the show
    // sequence runs).
    void show_main_window(const QString& role);
    void exec(const QString& sql, const QVariantList& params = {});
    QVariant scalar(const QString& sql, const QVariantList& params = {});
    int log_rows(const QString& text);

    FakeWindows windows;
};

}  // namespace tl::test

// The tests sign in through the dialog with the helper every test folder shares.
using tl::test::sign_in_as;
