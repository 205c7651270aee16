#include "platform/ui/action_bar.h"

#include "platform/ui/data_grid.h"
#include "platform/ui/error_box.h"
#include "platform/ui/guarded.h"
#include "platform/ui/messages.h"
#include "platform/ui/refusal_captions.h"
#include "platform/ui/typing_kept.h"
#include "platform/ui/status_line.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QScopedValueRollback>
#include <QToolButton>
#include <stdexcept>

namespace tl::ui {

ActionBar::ActionBar(QWidget* parent, const QString& objectName) : QToolBar(parent) {
    setObjectName(objectName);
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
}

QAction* ActionBar::add(const QString& name, const QString& caption, std::function<void()> handler) {
    return add(name, caption, QIcon(), std::move(handler));
}

QAction* ActionBar::add(const QString& name, const QString& caption, const QIcon& icon,
                        std::function<void()> handler) {
    QAction* a = addAction(icon, caption);
    a->setObjectName(name);
    // A tool button has no mnemonic of its own: Alt and the letter after "&" go to the action,
    // within the window that holds the bar (several windows of the MDI host share letters).
    a->setShortcut(QKeySequence::mnemonic(caption));
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    if (parentWidget()) parentWidget()->addAction(a);
    handlers_.insert(a, std::move(handler));
    connect(a, &QAction::triggered, this, [this, a] { dispatch(a, handlers_.value(a)); });
    keepTypingBy(a);
    return a;
}

QAction* ActionBar::addHidden(const QString& name, const QString& caption, std::function<void()> handler) {
    auto* a = new QAction(caption, this);
    a->setObjectName(name);
    handlers_.insert(a, std::move(handler));
    connect(a, &QAction::triggered, this, [this, a] { dispatch(a, handlers_.value(a)); });
    keepTypingBy(a);
    return a;
}

// What is typed into a window with a 保存 is kept by it alone: while it would not run, for the
// operator's right or the window's state, the window's boxes and cells take no keys.
void ActionBar::keepTypingBy(QAction* action) {
    if (action->objectName() != QLatin1String("Action_save") || !parentWidget()) return;
    set_typing_kept(parentWidget(), [this] { return allows(QStringLiteral("Action_save")); });
}

QAction* ActionBar::action(const QString& name) const {
    auto* a = findChild<QAction*>(name, Qt::FindDirectChildrenOnly);
    if (!a) throw std::logic_error(("No action " + name + " on " + objectName()).toStdString());
    return a;
}

QAction* ActionBar::addButton(const QString& button, const QString& name, const QString& caption,
                             std::function<void()> handler) {
    QAction* a = add(name, caption, std::move(handler));
    if (QWidget* w = widgetForAction(a)) w->setObjectName(button);
    return a;
}

QMenu* ActionBar::menu(QWidget* parent, const QString& objectName, const QStringList& items) const {
    auto* m = new QMenu(parent);
    m->setObjectName(objectName);
    for (const QString& item : items) {
        const QString name = item.section(u':', 0, 0), caption = item.section(u':', 1);
        auto* a = findChild<QAction*>(name, Qt::FindDirectChildrenOnly);
        if (item == QLatin1String("-")) {
            m->addSeparator();
        } else if (a && caption.isEmpty()) {
            m->addAction(a);
        } else if (a) {
            QAction* twin = m->addAction(caption, a, &QAction::trigger);
            const auto follow = [twin, a] {
                twin->setEnabled(a->isEnabled());
                twin->setVisible(a->isVisible());
            };
            follow();
            connect(a, &QAction::changed, twin, follow);
        }
    }
    return m;
}

void ActionBar::setButtonMenu(const QString& name, QMenu* menu) {
    auto* button = qobject_cast<QToolButton*>(widgetForAction(action(name)));
    button->setMenu(menu);
    button->setPopupMode(QToolButton::MenuButtonPopup);
}

void ActionBar::gate(const QString& name, std::function<QString()> refusal) {
    gates_.insert(action(name), std::move(refusal));
}

void ActionBar::run(const QString& name) {
    QAction* a = action(name);
    // The refusal of a right is said even where the right has disabled the command; past
    // it, trigger() leaves alone a command the window has disabled, and only that (a
    // hidden one still runs).
    if (!refused(a)) a->trigger();
}

bool ActionBar::allows(const QString& name) const {
    QAction* a = action(name);
    if (!a->isEnabled()) return false;
    const auto gate = gates_.find(a);
    return gate == gates_.end() || gate.value()().isEmpty();
}

bool ActionBar::refused(QAction* action) const {
    const auto gate = gates_.find(action);
    if (gate == gates_.end()) return false;
    const QString refusal = gate.value()();
    if (refusal.isEmpty()) return false;
    show_message(refusal, kTitleTip, Icon::Information, parentWidget());
    return true;
}

namespace {

// Commands under way, one running another.
int commandsRunning = 0;

// Whether a modal dialog stands over the window of `bar` (one the window opened, which runs
// the window's commands on its behalf).
bool dialog_over(const QWidget* bar) {
    const QWidget* modal = QApplication::activeModalWidget();
    return modal && !modal->isAncestorOf(bar);
}

}  // namespace

void ActionBar::dispatch(QAction* action, const std::function<void()>& handler) {
    run_guarded(
        [&] {
            const CommandingWindow commanding(parentWidget() ? parentWidget() : this);
            // What the last command said is not about this one; a command that another command
            // runs, or a dialog over the window runs for it, adds to what that one says.
            if (commandsRunning == 0 && !dialog_over(this)) clear_status_line(this);
            const QScopedValueRollback running(commandsRunning, commandsRunning + 1);
            if (refused(action)) throw AbortAction{};
            // A command works on what the operator sees: the cell still being edited goes to its row first.
            commit_open_cells(parentWidget() ? parentWidget() : this);
            if (handler) handler();
        },
        parentWidget());
}

namespace {

QAbstractScrollArea* area_of_viewport(QWidget* widget) {
    auto* area = qobject_cast<QAbstractScrollArea*>(widget->parentWidget());
    return area && area->viewport() == widget ? area : nullptr;
}

// The menu key pops the menu up at the current cell of a grid, else in the middle.
class MenuKey : public QObject {
public:
    MenuKey(QWidget* widget, QMenu* menu) : QObject(widget), widget_(widget), menu_(menu) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != widget_ || event->type() != QEvent::KeyPress || !menu_) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool menuKey = key->key() == Qt::Key_Menu ||
                             (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier);
        if (!menuKey) return false;
        QPoint at = widget_->rect().center();
        if (auto* view = qobject_cast<QAbstractItemView*>(widget_.data()); view && view->currentIndex().isValid())
            at = view->viewport()->mapTo(widget_, view->visualRect(view->currentIndex()).center());
        menu_->popup(widget_->mapToGlobal(at));
        return true;
    }

private:
    QPointer<QWidget> widget_;
    QPointer<QMenu> menu_;
};

}  // namespace

void popup_on_right_click(QWidget* widget, QMenu* menu) {
    if (QAbstractScrollArea* owner = area_of_viewport(widget)) widget = owner;
    auto* area = qobject_cast<QAbstractScrollArea*>(widget);
    // a scroll area reports the click in its viewport's coordinates
    QWidget* surface = area ? area->viewport() : widget;
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(widget, &QWidget::customContextMenuRequested, menu,
                     [surface, menu](const QPoint& at) { menu->popup(surface->mapToGlobal(at)); });
    widget->installEventFilter(new MenuKey(widget, menu));
}

}  // namespace tl::ui
