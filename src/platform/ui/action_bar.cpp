#include "platform/ui/action_bar.h"

#include "platform/ui/guarded.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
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
    connect(a, &QAction::triggered, this, guarded(std::move(handler)));
    return a;
}

QAction* ActionBar::addHidden(const QString& name, const QString& caption, std::function<void()> handler) {
    auto* a = new QAction(caption, this);
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, guarded(std::move(handler)));
    return a;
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
        if (item == QLatin1String("-"))
            m->addSeparator();
        else if (auto* a = findChild<QAction*>(item, Qt::FindDirectChildrenOnly))
            m->addAction(a);
    }
    return m;
}

void ActionBar::setButtonMenu(const QString& name, QMenu* menu) {
    auto* button = qobject_cast<QToolButton*>(widgetForAction(action(name)));
    button->setMenu(menu);
    button->setPopupMode(QToolButton::MenuButtonPopup);
}

void popup_on_right_click(QWidget* widget, QMenu* menu) {
    auto* area = qobject_cast<QAbstractScrollArea*>(widget);
    QWidget* surface = area ? area->viewport() : widget;
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(widget, &QWidget::customContextMenuRequested, menu,
                     [surface, menu](const QPoint& at) { menu->popup(surface->mapToGlobal(at)); });
}

}  // namespace tl::ui
