#include "operator_input.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>

namespace tl::test {

namespace {

// Where the window system hands a key: an open pop-up (the control in it that has the focus,
// a drop-down's list), a menu bar walked by keys, else the control with the focus, else the
// active window.
QWidget* keys_target() {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup->focusWidget() ? popup->focusWidget() : popup;
    if (QWidget* grabber = QWidget::keyboardGrabber()) return grabber;
    if (QWidget* focused = QApplication::focusWidget()) return focused;
    return QApplication::activeWindow();
}

// Whether a US keyboard types `c` with Shift held: a capital, or a symbol over a digit or a
// punctuation key.
bool typed_with_shift(char c) {
    return std::isupper(static_cast<unsigned char>(c)) || std::strchr("~!@#$%^&*()_+{}|:\"<>?", c);
}

}  // namespace

// A round trip to the window system brings what it has to say about what was done; the window
// manager, another program, answers a little later.
void settle() {
    QGuiApplication::sync();
    QTest::qWait(10);
}

void type_keys(const QString& text) {
    for (const QChar c : text) {
        QWidget* target = keys_target();
        if (!target) return;
        if (c.unicode() < 0x80) {
            // Shift goes down alone first and comes up last, as a keyboard sends it
            QTest::keyClick(target, c.toLatin1(), typed_with_shift(c.toLatin1()) ? Qt::ShiftModifier : Qt::NoModifier);
        } else {  // a character an input method hands over
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(target, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            if (QWidget* now = keys_target()) QApplication::sendEvent(now, &release);
        }
        QApplication::processEvents();
    }
}

void press_key(int key, Qt::KeyboardModifiers modifiers) {
    if (QWidget* target = keys_target()) QTest::keyClick(target, Qt::Key(key), modifiers);
    settle();
}

void click_at(QWidget* widget, QPoint at) {
    QWidget* window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, at));
    settle();
}

QAction* menu_holding(QMenuBar* bar, QAction* item) {
    for (QAction* top : bar->actions())
        if (top->menu() && top->menu()->actions().contains(item)) return top;
    ADD_FAILURE() << "no menu of the bar holds " << item->text().toStdString();
    return nullptr;
}

void choose_by_keys(QMenuBar* bar, QAction* item) {
    QAction* menu = menu_holding(bar, item);
    if (!menu) return;
    press_key(Qt::Key_F10);
    for (int i = 0; i < bar->actions().size() && bar->activeAction() != menu; ++i) press_key(Qt::Key_Right);
    for (int i = 0; i < menu->menu()->actions().size() && menu->menu()->activeAction() != item; ++i)
        press_key(Qt::Key_Down);
    press_key(Qt::Key_Return);
}

}  // namespace tl::test
