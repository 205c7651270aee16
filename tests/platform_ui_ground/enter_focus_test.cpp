/*
 * Drives EnterMovesFocus with simulated key presses on shown windows and reads the outcome from
 * the application's focus widget. A form has to be active first, since focusWidget() is null while
 * no window of the program has the keys. The fixture's form mixes controls that Enter should
 * leave, pass over, click or stay in; the other tests build small forms of their own for cases it
 * does not cover.
 */
#include "platform/ui/enter_focus.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Shows `w` and waits until it has the keys, as a window the operator works in.
bool shown_active(QWidget& w) {
    w.show();
    w.activateWindow();
    return QTest::qWaitForWindowActive(&w);
}

class EnterFocus : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&form);
        // Being added to the layout makes each control a child of the form, which then owns it;
        // the order of this list is also the tab order the tests count on.
        for (QWidget* w : std::initializer_list<QWidget*>{code, number, shownDate, kind, memo, picker, grid, save})
            layout->addWidget(w);
        number->setReadOnly(true);
        shownDate->setReadOnly(true);
        kind->setEditable(true);
        // Without this mark picker would be an ordinary line edit, which Enter leaves.
        picker->setProperty("keepEnter", true);
        grid->setRowCount(1);
        grid->setColumnCount(1);
        QObject::connect(save, &QPushButton::clicked, [this] { ++saves; });
        tl::ui::EnterMovesFocus::install(&form);
        ASSERT_TRUE(shown_active(form));
    }
    void enterOn(QWidget* w) {
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Return);
    }
    QWidget form;
    QLineEdit* code = new QLineEdit;
    QLineEdit* number = new QLineEdit;  // read-only boxes between code and kind
    QLineEdit* shownDate = new QLineEdit;
    QComboBox* kind = new QComboBox;
    QPlainTextEdit* memo = new QPlainTextEdit;
    QLineEdit* picker = new QLineEdit;
    QTableWidget* grid = new QTableWidget;
    QPushButton* save = new QPushButton("保存");
    int saves = 0;
};

// Read-only boxes take no typing: Enter passes over them to the next control that does.
TEST_F(EnterFocus, MovesLikeTab) {
    enterOn(code);
    EXPECT_EQ(QApplication::focusWidget(), kind);
    // The keypad's Enter is a key of its own, Key_Enter, and has to move the focus as Key_Return
    // does.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(QApplication::focusWidget(), memo);
}

// A date box takes Tab to its next section; Enter leaves it for the next control all the same.
TEST(EnterFocusDates, EnterLeavesADateBoxAtOnce) {
    QWidget dates;
    auto* first = new QDateEdit(QDate(2026, 12, 17));
    auto* last = new QDateEdit(QDate(2026, 12, 31));
    first->setCalendarPopup(true);
    auto* layout = new QVBoxLayout(&dates);
    layout->addWidget(first);
    layout->addWidget(last);
    tl::ui::EnterMovesFocus::install(&dates);
    ASSERT_TRUE(shown_active(dates));
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), last);
}

TEST_F(EnterFocus, ControlsThatOwnEnterKeepIt) {
    enterOn(memo);
    EXPECT_EQ(QApplication::focusWidget(), memo);
    EXPECT_EQ(memo->toPlainText(), "\n");
    enterOn(picker);
    EXPECT_EQ(QApplication::focusWidget(), picker);
    enterOn(grid);
    EXPECT_EQ(QApplication::focusWidget(), grid);
}

TEST_F(EnterFocus, ClicksAButtonAndLeavesOtherFormsAlone) {
    enterOn(save);
    // The count must be exactly one, so a press that clicked twice would fail too.
    EXPECT_EQ(saves, 1);

    QWidget other;
    auto* a = new QLineEdit(&other);
    new QLineEdit(&other);
    ASSERT_TRUE(shown_active(other));
    enterOn(a);
    // install() was not called on this window, so the focus stays although a second box could take
    // it.
    EXPECT_EQ(QApplication::focusWidget(), a);
}

TEST_F(EnterFocus, AFormOfReadOnlyBoxesStopsAfterOneRound) {
    QWidget shown;
    auto* first = new QLineEdit(&shown);
    auto* second = new QLineEdit(&shown);
    first->setReadOnly(true);
    second->setReadOnly(true);
    tl::ui::EnterMovesFocus::install(&shown);
    ASSERT_TRUE(shown_active(shown));
    enterOn(first);
    // Either box will do; what matters is that the search for a control that takes typing ends
    // when the form has none.
    EXPECT_TRUE(QApplication::focusWidget() == first || QApplication::focusWidget() == second);
}

}  // namespace
