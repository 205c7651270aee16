#include "platform/ui/messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace tl::ui {

namespace {

MessageScript* activeScript = nullptr;

QMessageBox::Icon box_icon(Icon icon) {
    switch (icon) {
    case Icon::Information: return QMessageBox::Information;
    case Icon::Warning: return QMessageBox::Warning;
    case Icon::Error: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    case Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

QWidget* owner_or_active(QWidget* parent) { return parent ? parent : QApplication::activeWindow(); }

// Where the keys go once a box closes: back to the widget that had them, as the engine
// does; for a box shown just as another dialog closed (the save dialog before
// "已导出到文件"), when no widget has the keys yet, the one its window gives them back to.
// When that widget hid meanwhile (a pop-up list hides when the box takes the keys), to the
// window the box was shown for. Otherwise they would go to no window of the host, and its
// Alt letters would open the main menu instead of running the window's commands.
class FocusReturn {
public:
    explicit FocusReturn(QWidget* owner) : before_(had_keys(owner)), owner_(owner) {}
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;
    ~FocusReturn() {
        if (owner_ && owner_->isVisible() && (!before_ || !before_->isVisible())) owner_->setFocus();
    }

private:
    static QWidget* had_keys(QWidget* owner) {
        if (QWidget* focus = QApplication::focusWidget()) return focus;
        return owner ? owner->window()->focusWidget() : nullptr;
    }
    QPointer<QWidget> before_;
    QPointer<QWidget> owner_;
};

}  // namespace

UnexpectedMessage::UnexpectedMessage(const Shown& s)
    : std::runtime_error(("unexpected message: " + s.title + " / " + s.text).toStdString()) {}

MessageScript::MessageScript() : previous_(activeScript) {
    unexpected = [](const Shown& s) { throw UnexpectedMessage(s); };
    activeScript = this;
}

MessageScript::~MessageScript() { activeScript = previous_; }

MessageScript* MessageScript::active() { return activeScript; }

ScriptPause::ScriptPause() : paused_(activeScript) { activeScript = nullptr; }

ScriptPause::~ScriptPause() { activeScript = paused_; }

MessageScript& MessageScript::answer(bool yes) {
    answers_ << yes;
    return *this;
}

QStringList MessageScript::texts() const {
    QStringList out;
    for (const Shown& s : shown_) out << s.text;
    return out;
}

bool MessageScript::take(const Shown& s) {
    shown_ << s;
    if (strict || (s.question && answers_.isEmpty())) {
        unexpected(s);
        return false;
    }
    return s.question && answers_.takeFirst();
}

void show_message(const QString& text, const QString& title, Icon icon, QWidget* parent) {
    if (MessageScript* script = MessageScript::active()) {
        script->take({title, text, icon, false});
        return;
    }
    const FocusReturn focus(parent);
    QMessageBox box(box_icon(icon), title, text, QMessageBox::Ok, owner_or_active(parent));
    box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    box.exec();
}

bool ask_yes_no(const QString& text, const QString& title, QWidget* parent, Answer preset) {
    if (MessageScript* script = MessageScript::active())
        return script->take({title, text, Icon::Question, true, preset});
    const FocusReturn focus(parent);
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, owner_or_active(parent));
    box.button(QMessageBox::Yes)->setText(QStringLiteral("是(&Y)"));
    box.button(QMessageBox::No)->setText(QStringLiteral("否(&N)"));
    box.setDefaultButton(preset == Answer::No ? QMessageBox::No : QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

QString with_reason(const QString& text, const QString& reason) {
    if (reason.isEmpty()) return text;
    // a text that ends a sentence takes the reason as the next one
    const bool ended = text.endsWith(u'。') || text.endsWith(u'！');
    return text + (ended ? QString() : QStringLiteral("：")) + reason;
}

}  // namespace tl::ui
