// Enter moves the operator on to somewhere to type: in every registered window, Enter in a
// field the operator types into never leaves the focus in a box that is only shown.
#include "program_windows/window_walk.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

bool shown_only(const QWidget* w) {
    const auto* box = qobject_cast<const QLineEdit*>(w);
    return box && box->isReadOnly();
}

void check_enter(const QString& cls, QWidget* window) {
    tl::test::work_with_keys(window, [&] {
        for (const QPointer<QWidget>& field : tl::test::typed_fields(window)) {
            if (!field || !window->isVisible() || !field->isVisible() || !field->isEnabled()) continue;
            field->setFocus();
            QTest::keyClick(field, Qt::Key_Return);
            QWidget* at = QApplication::focusWidget();
            EXPECT_FALSE(at && at != field && shown_only(at))
                << cls.toStdString() << ": Enter in " << field->objectName().toStdString()
                << " stops in the read-only " << at->objectName().toStdString();
        }
    });
}

}  // namespace

class EnterLands : public tl::test::RegisteredWindowsTest {};

TEST_P(EnterLands, EnterInATypedFieldNeverStopsInABoxThatIsOnlyShown) {
    walkWindows(check_enter);
}

// The windows are the same on either engine.
INSTANTIATE_TEST_SUITE_P(Engines, EnterLands, ::testing::Values(tl::db::Engine::Sqlite), tl::test::engine_name);
