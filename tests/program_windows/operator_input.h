#pragma once
// The operator's keys and clicks as the window system hands them over: each key goes to the
// window that has the keys and, in it, to the control that has the focus, and a click to the
// window under it, which gives the focus as a click does. Nothing here sets the focus itself.
#include <QPoint>
#include <QString>

class QAction;
class QMenuBar;
class QWidget;

namespace tl::test {

// Lets the window system's answers to what was done arrive (activation, focus, the window
// manager's moves) before the next step looks.
void settle();
// Types `text` (letters, digits and Chinese alike) into whatever has the focus, key by key; a
// capital or a symbol with Shift pressed before it, as a keyboard sends it.
void type_keys(const QString& text);
// Presses one key, with `modifiers`, into whatever has the focus.
void press_key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A click of the left button at `at` in `widget`'s coordinates, delivered to its window.
void click_at(QWidget* widget, QPoint at);
// The menu of `bar` that holds `item`; nullptr, failing the test, when none does.
QAction* menu_holding(QMenuBar* bar, QAction* item);
// Chooses `item` of a menu of `bar` by the keys alone: F10 opens the bar's first menu, the
// arrows walk to the item, Enter chooses it.
void choose_by_keys(QMenuBar* bar, QAction* item);

}  // namespace tl::test
