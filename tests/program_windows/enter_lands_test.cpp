// Enter moves the operator on to somewhere to type: in every registered window, Enter in a
// field the operator types into never leaves the focus in a box that is only shown.
#include "window_walk.h"

#include "platform/ui/messages.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {

bool shown_only(const QWidget* w) {
    const auto* box = qobject_cast<const QLineEdit*>(w);
    return box && box->isReadOnly();
}

// The fields of `window` the operator types into, outside grids (whose cells keep Enter).
QList<QPointer<QWidget>> typed_fields(QWidget* window) {
    QList<QPointer<QWidget>> fields;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus)) continue;
        const auto* combo = qobject_cast<QComboBox*>(w);
        const bool typed = (qobject_cast<QLineEdit*>(w) && !shown_only(w) &&
                            !qobject_cast<QComboBox*>(w->parentWidget()) &&
                            !qobject_cast<QAbstractSpinBox*>(w->parentWidget())) ||
                           (combo && combo->isEditable()) || qobject_cast<QAbstractSpinBox*>(w);
        if (typed && !qobject_cast<QAbstractItemView*>(w->parentWidget()) &&
            !(w->parentWidget() && qobject_cast<QAbstractItemView*>(w->parentWidget()->parentWidget())))
            fields << w;
    }
    return fields;
}

void check_enter(const QString& cls, QWidget* window) {
    // Whatever Enter opens on top (a picker run as a dialog, a message) is closed at once.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [window] {
        QWidget* top = QApplication::activeModalWidget();
        if (top && top != window && !qobject_cast<QMenu*>(top)) top->close();
    });
    closer.start(10);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window)) << cls.toStdString();
    for (const QPointer<QWidget>& field : typed_fields(window)) {
        if (!field || !window->isVisible() || !field->isVisible() || !field->isEnabled()) continue;
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Return);
        QWidget* at = QApplication::focusWidget();
        EXPECT_FALSE(at && at != field && shown_only(at))
            << cls.toStdString() << ": Enter in " << field->objectName().toStdString() << " stops in the read-only "
            << at->objectName().toStdString();
    }
    // What the presses typed or added is given up as the window closes.
    tl::ui::MessageScript giveUp;
    giveUp.unexpected = [](const tl::ui::Shown&) {};
    for (int question = 0; question < 3; ++question) giveUp.answer(true);
    window->close();
}

}  // namespace

class EnterLands : public tl::test::RegisteredWindowsTest {};

TEST_P(EnterLands, EnterInATypedFieldNeverStopsInABoxThatIsOnlyShown) {
    walkWindows(check_enter);
}

// The windows are the same on either engine.
INSTANTIATE_TEST_SUITE_P(Engines, EnterLands, ::testing::Values(tl::db::Engine::Sqlite), tl::test::engine_name);
