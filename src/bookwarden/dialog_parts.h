#pragma once
#include "platform/ui/messages.h"

#include <QString>
#include <functional>

class QBoxLayout;
class QLineEdit;
class QPushButton;
class QWidget;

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

}  // namespace tl::bookwarden
