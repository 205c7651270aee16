#pragma once
#include <QToolBar>
#include <functional>

namespace tl::ui {

// The tool bar of a window: one button per named action, its caption under its picture,
// Alt and the letter after "&" in the caption ("保存[&S]") running it. Every handler runs
// guarded (guarded.h), so a window's actions need no try/catch of their own.
class ActionBar : public QToolBar {
    Q_OBJECT
public:
    explicit ActionBar(QWidget* parent, const QString& objectName = QStringLiteral("ToolBar1"));

    // Adds the action `name` ("Action_save") with its caption; tests and code find it by name.
    QAction* add(const QString& name, const QString& caption, std::function<void()> handler);
    // The same with a picture of the main window's image list or any other.
    QAction* add(const QString& name, const QString& caption, const QIcon& icon, std::function<void()> handler);
    // An action of the window that has no tool button (a pop-up menu's "预览", "设计"):
    // found by name and gated by rights like the others.
    QAction* addHidden(const QString& name, const QString& caption, std::function<void()> handler);
    // The action of that name; raises when there is none (a misspelt name is a program error).
    QAction* action(const QString& name) const;
};

}  // namespace tl::ui
