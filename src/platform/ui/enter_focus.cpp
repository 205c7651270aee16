#include "platform/ui/enter_focus.h"

#include "platform/ui/guarded.h"
#include "platform/ui/start_field.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTextEdit>
#include <QToolButton>

namespace tl::ui {

namespace {

bool is_enter(const QKeyEvent* key) {
    const auto mods = key->modifiers() & ~Qt::KeypadModifier;
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && mods == Qt::NoModifier;
}

bool keeps_enter(const QWidget* w) {
    return qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) || w->property("keepEnter").toBool();
}

// The control or what holds it below the form (a grid holding its cell editor) keeps Enter.
bool enter_kept(const QWidget* control, const QWidget* form) {
    for (const QWidget* w = control; w && w != form; w = w->parentWidget())
        if (keeps_enter(w)) return true;
    return false;
}

// A box shown only to be read takes no typing, so Enter passes over it.
bool read_only_box(const QWidget* w) {
    const auto* box = qobject_cast<const QLineEdit*>(w);
    return box && box->isReadOnly();
}

// Enter in one control runs a step; the control keeps Enter from EnterMovesFocus.
class EnterRuns : public QObject {
public:
    EnterRuns(QWidget* control, std::function<void()> step) : QObject(control), step_(std::move(step)) {
        control->setProperty("keepEnter", true);
        control->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        run_guarded(step_);
        return true;
    }

private:
    std::function<void()> step_;
};

}  // namespace

void enter_into(QWidget* field) {
    field->setFocus(Qt::TabFocusReason);
    select_text(field);
}

void enter_clicks(QWidget* control, QPushButton* button) {
    new EnterRuns(control, [button] { button->click(); });
}

void enter_runs(QWidget* control, std::function<void()> step) { new EnterRuns(control, std::move(step)); }

EnterMovesFocus::EnterMovesFocus(QWidget* form) : QObject(form), form_(form) {}

EnterMovesFocus* EnterMovesFocus::install(QWidget* form) {
    auto* filter = new EnterMovesFocus(form);
    // Key presses go to the focused control, not to the form: watch them application-wide
    // and act only on the form's own controls.
    qApp->installEventFilter(filter);
    return filter;
}

bool EnterMovesFocus::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !is_enter(static_cast<QKeyEvent*>(event))) return false;
    auto* control = qobject_cast<QWidget*>(watched);
    if (!control || control != QApplication::focusWidget() || !form_->isAncestorOf(control)) return false;
    if (enter_kept(control, form_)) return false;
    if (qobject_cast<QPushButton*>(control) || qobject_cast<QToolButton*>(control)) {
        static_cast<QAbstractButton*>(control)->click();
        return true;
    }
    // Each control is passed at most once, so a form of nothing but read-only boxes stops.
    QSet<QWidget*> passed{control};
    QWidget* at = control;
    while (at) {
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        // A date box takes Tab to its next section (day, month, year); its parent moves on
        // from the focused control to the next one.
        QWidget* mover = qobject_cast<QAbstractSpinBox*>(at) && at->parentWidget() ? at->parentWidget() : at;
        QApplication::sendEvent(mover, &tab);
        at = QApplication::focusWidget();
        if (!at || !read_only_box(at) || passed.contains(at)) break;
        passed.insert(at);
    }
    // Tab selects the text of a box it reaches only as the box takes the focus anew.
    if (at && at != control) select_text(at);
    return true;
}

}  // namespace tl::ui
