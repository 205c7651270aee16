#include "bookwarden/dialog_parts.h"

#include "bookwarden/server_connection.h"
#include "platform/ui/guarded.h"
#include "platform/ui/messages.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace tl::bookwarden {

void say(const QString& text, QWidget* parent, tl::ui::Icon icon) { tl::ui::show_message(text, kTitle, icon, parent); }

QPushButton* add_button(QWidget* owner, QBoxLayout* row, const QString& name, const QString& caption,
                        std::function<void()> handler) {
    auto* button = new QPushButton(caption, owner);
    button->setObjectName(name);
    button->setAutoDefault(false);
    row->addWidget(button);
    QObject::connect(button, &QPushButton::clicked, owner, tl::ui::guarded(std::move(handler)));
    return button;
}

QLineEdit* password_box(QWidget* owner, const QString& name, int maxLength) {
    auto* box = new QLineEdit(owner);
    box->setObjectName(name);
    box->setEchoMode(QLineEdit::Password);
    box->setMaxLength(maxLength);
    return box;
}

void show_no_help(QWidget* parent) {
    tl::ui::show_message(QStringLiteral("本程序没有帮助文件。"), kTitle, tl::ui::Icon::Information, parent);
}

}  // namespace tl::bookwarden
