/*
 * Settles ambiguous shortcut presses in an application-wide event filter, before the widget they
 * are sent to sees them. The active child window is tried first, but only while it holds the
 * focus, then the menu bar of the host's window. Returning true ends the press there; when neither
 * has the letter it goes on as usual.
 */
#include "platform/ui/child_letters_first.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QShortcutEvent>

namespace tl::ui {

namespace {

// Actions come before buttons, and the first enabled, visible match wins, so one press runs one
// command.
bool window_takes(QWidget* window, const QKeySequence& key) {
    for (QAction* a : window->findChildren<QAction*>()) {
        if (a->shortcut() != key || !a->isEnabled() || !a->isVisible()) continue;
        a->trigger();
        return true;
    }
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (!b->isVisible() || !b->isEnabled() || QKeySequence::mnemonic(b->text()) != key) continue;
        // The click follows shortly after the button is shown pressed, so its handler runs once
        // this filter has returned.
        b->animateClick();
        return true;
    }
    return false;
}

bool menu_bar_takes(QMenuBar* bar, const QKeySequence& key) {
    for (QAction* a : bar->actions()) {
        if (!a->isVisible() || !a->isEnabled() || QKeySequence::mnemonic(a->text()) != key) continue;
        bar->setActiveAction(a);
        return true;
    }
    return false;
}

}  // namespace

ChildLettersFirst::ChildLettersFirst(QMdiArea* host) : QObject(host), host_(host) {
    qApp->installEventFilter(this);
}

bool ChildLettersFirst::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() != QEvent::Shortcut || !static_cast<QShortcutEvent*>(e)->isAmbiguous())
        return QObject::eventFilter(watched, e);
    const QKeySequence key = static_cast<QShortcutEvent*>(e)->key();
    QMdiSubWindow* active = host_->activeSubWindow();
    QWidget* focus = QApplication::focusWidget();
    if (active && active->widget() && focus && active->isAncestorOf(focus) && window_takes(active->widget(), key))
        return true;
    auto* bar = host_->window()->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    return bar && menu_bar_takes(bar, key);
}

}  // namespace tl::ui
