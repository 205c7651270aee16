// Test programs run with the programs' application object (offscreen), so windows,
// fonts, the standard error box and the SQL drivers are available to every test.
// A message box that no test scripted fails the test instead of waiting for a click
// that never comes.
#include "support/message_script_guard.h"

#include "platform/ui/application.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    tl::ui::Application app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    tl::test::ScriptedMessages unscripted;
    unscripted.strict = true;
    return RUN_ALL_TESTS();
}
