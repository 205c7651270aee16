// Test programs run with the programs' application object (offscreen), so windows,
// fonts, the standard error box and the SQL drivers are available to every test.
// A message box that no test scripted fails the test instead of waiting for a click
// that never comes.
#include "support/message_script_guard.h"

#include "platform/report/report_print.h"
#include "platform/ui/application.h"
#include "shell/startup.h"

#include <gtest/gtest.h>

namespace {

// Tests do not depend on each other: what one test asked of the whole program (to end,
// to print on a chosen printer) is forgotten before the next one starts.
class ProgramWideState : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        tl::shell::clear_terminate_request();
        tl::report::set_current_printer({});
    }
};

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    tl::ui::Application app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ProgramWideState);
    tl::test::ScriptedMessages unscripted;
    unscripted.strict = true;
    return RUN_ALL_TESTS();
}
