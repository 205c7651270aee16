#pragma once
// Tests that open every registered window offscreen, as the program registers and opens
// them: the client's folders registered, its data modules made, the shipped layouts and
// templates beside the program.
#include "support/signed_in.h"

#include <functional>

class QWidget;

namespace tl::test {

class RegisteredWindowsTest : public SignedInTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens each registered window in turn and hands it to `look` with its class, then closes
    // it; a modal dialog is handed over while its exec() runs. A window may ask on opening
    // (answered No); one that does not open fails the test.
    void walkWindows(const std::function<void(const QString& cls, QWidget* window)>& look);
};

}  // namespace tl::test
