// Enter moves the operator on to somewhere to type: in every registered window, Enter in a
// field the operator types into never leaves the focus in a box that is only shown, and the
// box it reaches has its text selected, so that what is typed there replaces it.
#include "program_windows/window_walk.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

bool shown_only(const QWidget* w) {
    const auto* box = qobject_cast<const QLineEdit*>(w);
    return box && box->isReadOnly();
}

// The line a box is typed through: its own, or an editable combo box's.
QLineEdit* typed_line(QWidget* w) {
    if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->lineEdit();
    auto* line = qobject_cast<QLineEdit*>(w);
    return line && !line->isReadOnly() ? line : nullptr;
}

// Every empty box of `window` typed through a line of its own holds a text, so that the box
// Enter reaches has something to select.
void fill_empty_boxes(QWidget* window) {
    for (const QPointer<QWidget>& field : tl::test::typed_fields(window)) {
        auto* line = qobject_cast<QLineEdit*>(field.data());
        if (line && line->text().isEmpty()) line->setText(QStringLiteral("1"));
    }
}

void check_enter(const QString& cls, QWidget* window) {
    tl::test::work_with_keys(window, [&] {
        fill_empty_boxes(window);
        for (const QPointer<QWidget>& field : tl::test::typed_fields(window)) {
            if (!field || !window->isVisible() || !field->isVisible() || !field->isEnabled()) continue;
            field->setFocus();
            QTest::keyClick(field, Qt::Key_Return);
            QWidget* at = QApplication::focusWidget();
            if (!at || at == field) continue;
            EXPECT_FALSE(shown_only(at)) << cls.toStdString() << ": Enter in " << field->objectName().toStdString()
                                         << " stops in the read-only " << at->objectName().toStdString();
            const QLineEdit* line = typed_line(at);
            if (line && window->isAncestorOf(at))
                EXPECT_EQ(line->selectedText().toStdString(), line->text().toStdString())
                    << cls.toStdString() << ": Enter in " << field->objectName().toStdString() << " reaches "
                    << tl::test::control_name(at) << " with its text not selected";
        }
    });
}

}  // namespace

class EnterLands : public tl::test::RegisteredWindowsTest {};

TEST_P(EnterLands, EnterInATypedFieldReachesABoxToTypeIntoItsTextSelected) { walkWindows(check_enter); }

// The windows are the same on either engine.
INSTANTIATE_TEST_SUITE_P(Engines, EnterLands, ::testing::Values(tl::db::Engine::Sqlite), tl::test::engine_name);
