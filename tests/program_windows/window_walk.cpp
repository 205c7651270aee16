#include "window_walk.h"

#include "client/register_client.h"
#include "platform/ui/messages.h"
#include "shell/data_modules.h"
#include "shell/window_openers.h"
#include "support/modal_dialog.h"
#include "support/shipped_files.h"

#include <QApplication>

namespace tl::test {

void RegisteredWindowsTest::SetUp() {
    SignedInTest::SetUp();
    if (IsSkipped()) return;
    copy_shipped_files();
    tl::client::register_client();
    tl::shell::create_data_modules(tl::shell::DM);
}

void RegisteredWindowsTest::TearDown() {
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    QApplication::processEvents();
    tl::shell::clear_window_registry();
    SignedInTest::TearDown();
}

void RegisteredWindowsTest::walkWindows(const std::function<void(const QString&, QWidget*)>& look) {
    tl::ui::MessageScript quiet;
    quiet.unexpected = [](const tl::ui::Shown&) {};
    const QStringList classes = tl::shell::registered_windows();
    ASSERT_GT(classes.size(), 50);
    for (const QString& cls : classes) {
        look_at_opened(
            [&cls]() -> QWidget* {
                try {
                    return tl::shell::open_registered_window(cls, nullptr);
                } catch (const std::exception& e) {
                    ADD_FAILURE() << cls.toStdString() << " does not open: " << e.what();
                    return nullptr;
                }
            },
            [&](QWidget* window) { look(cls, window); });
        QApplication::processEvents();
    }
}

}  // namespace tl::test
