#pragma once
#include "platform/ui/messages.h"

#include <QString>
#include <functional>

class QBoxLayout;
class QLineEdit;
class QPushButton;
class QWidget;
class QObject;

namespace tl::bookwarden {

// The title of the boxes that the operator, clear-data and carry-forward windows show.
inline const QString kSysTitle = QStringLiteral("鹤川系列软件");

// A button named `name` in `row`, running `handler` guarded.
QPushButton* add_button(QWidget* owner, QBoxLayout* row, const QString& name, const QString& caption,
                        std::function<void()> handler);
// A box whose text shows as "*", taking at most `maxLength` characters.
QLineEdit* password_box(QWidget* owner, const QString& name, int maxLength);
// A box titled as the program's own boxes (kTitle).
void say(const QString& text, QWidget* parent, tl::ui::Icon icon = tl::ui::Icon::Information);
// What 帮助 shows: the program has no help file.
void show_no_help(QWidget* parent);

// From now on, as long as `owner` lives, each dialog of the program that closes hands the keys
// back to the window it was opened over. The window manager hands the focus on only from the
// window that has it: a dialog that closes at once after a box of its own (数据备份 after
// "备份成功") goes while the focus is still on its way to it, and no window would be left
// active, its menus deaf to their Alt letters until a click.
void give_keys_back_as_dialogs_close(QObject* owner);

}  // namespace tl::bookwarden
