#pragma once
#include <QHash>
#include <QStringList>
#include <QToolBar>
#include <functional>

class QMenu;

namespace tl::ui {

// The tool bar of a window: one button per named action, its caption under its picture,
// Alt and the letter after "&" in the caption ("保存[&S]") running it. Every handler runs
// guarded (guarded.h), so a window's actions need no try/catch of their own, and on what
// the window's grids hold: a cell still open is handed to its row first.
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

    // add() whose tool button gets the objectName `button` ("tb_save").
    QAction* addButton(const QString& button, const QString& name, const QString& caption, std::function<void()> handler);
    // A menu `objectName` of the bar's actions named in `items`, in order, "-" for a
    // separator; names the bar lacks are left out. "Action_ok:生产任务单" puts the action
    // in under a caption of the menu's own, enabled and shown as the action is.
    QMenu* menu(QWidget* parent, const QString& objectName, const QStringList& items) const;
    // Gives the tool button of the action `name` the drop-down `menu` beside its click.
    void setButtonMenu(const QString& name, QMenu* menu);

    // The command `name` asks `refusal` each time it is run, however it is run (its
    // button, its letter, a pop-up item, run()): a text back refuses it with that text.
    void gate(const QString& name, std::function<QString()> refusal);
    // Runs the command `name` as its button does, gate included, whether or not it is
    // shown: a double click, Enter at the end of a window's fields, another window running
    // a window's command. A command its gate refuses says why; one the window's state has
    // disabled does nothing, as its button does.
    void run(const QString& name);
    // Whether run(name) would run the command: the window's state enables it and its gate
    // lets it pass. Says nothing.
    bool allows(const QString& name) const;

private:
    void keepTypingBy(QAction* action);
    // Every way to a command ends here: the window's status line emptied, its gate, then the
    // window's open cells handed to their rows, then the command.
    void dispatch(QAction* action, const std::function<void()>& handler);
    // True when the gate of `action` refuses it, after saying why.
    bool refused(QAction* action) const;

    QHash<QAction*, std::function<void()>> handlers_;
    QHash<QAction*, std::function<QString()>> gates_;
};

// A right click on `widget` pops up `menu` where it was clicked, and so does the menu key
// (or Shift+F10) while `widget` has the focus, at its current cell for a grid. A grid or
// list may be given by itself or by its viewport: the menu belongs to the grid either way,
// since a scroll area takes its viewport's context-menu events for itself.
void popup_on_right_click(QWidget* widget, QMenu* menu);

}  // namespace tl::ui
