#include "platform/ui/action_bar.h"

#include "platform/ui/guarded.h"

#include <QAction>
#include <QKeySequence>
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

}  // namespace tl::ui
