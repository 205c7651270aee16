/*
 * Small helpers shared by the program's dialogs: message boxes, buttons, password fields, and an
 * application-wide event filter that reactivates the parent window after a dialog hides. Button
 * handlers are wrapped by guarded before they are connected, so a dialog may let errors leave its
 * handler.
 */
#include "bookwarden/dialog_parts.h"

#include "bookwarden/server_connection.h"
#include "platform/ui/guarded.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace tl::bookwarden {

namespace {

// Once the closed dialog's focus has gone wherever the window manager sent it: when no window
// of the program kept it, the window below takes it.
class KeysBackAsDialogsClose : public QObject {
public:
    explicit KeysBackAsDialogsClose(QObject* owner) : QObject(owner) { qApp->installEventFilter(this); }

protected:
    // Only watches and returns false in every case, so the Hide event still reaches the dialog.
    // Dialogs without a parent are passed over, as there is no window below them.
    bool eventFilter(QObject* watched, QEvent* e) override {
        auto* dialog = e->type() == QEvent::Hide ? qobject_cast<QDialog*>(watched) : nullptr;
        if (!dialog || !dialog->isWindow() || !dialog->parentWidget()) return false;
        QPointer<QWidget> below = dialog->parentWidget()->window();
        // A zero timer runs once control is back in the event loop, when the focus change has had
        // its chance. The window may be destroyed by then, hence the QPointer.
        QTimer::singleShot(0, this, [below] {
            const QWidget* active = QApplication::activeWindow();
            if (below && below->isVisible() && (!active || !active->isVisible())) below->activateWindow();
        });
        return false;
    }
};

}  // namespace

void say(const QString& text, QWidget* parent, tl::ui::Icon icon) { tl::ui::show_message(text, kTitle, icon, parent); }

QPushButton* add_button(QWidget* owner, QBoxLayout* row, const QString& name, const QString& caption,
                        std::function<void()> handler) {
    auto* button = new QPushButton(caption, owner);
    button->setObjectName(name);
    // In a dialog Qt makes buttons auto-default, and Enter could press whichever has the focus;
    // here a caller must choose the default itself.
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

void give_keys_back_as_dialogs_close(QObject* owner) { new KeysBackAsDialogsClose(owner); }

}  // namespace tl::bookwarden
