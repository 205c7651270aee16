#pragma once
// The action rights of the signed-in operator's role, as the windows that apply rights
// use them: each gated command (tool button and pop-up item share one action) carries
// its right, is shown only when the role has it, and refuses, naming the right, on
// every other way to it (its letter, a double click, another window running it). The
// rights are read at sign-in, so a role changed meanwhile takes effect at the
// operator's next sign-in.
#include <QString>
#include <initializer_list>
#include <utility>

namespace tl::ui {
class ActionBar;
}

namespace tl::shell {

enum class Right { Add, Edit, Delete, Select, Excel, Print, Approve, ReverseApprove, Design, ColumnSet };

bool granted(Right right);
// Empty when the right is granted, else the refusal that names it.
QString right_refusal(Right right);
// Shows the refusal of a right not granted and ends the action (AbortAction): for a
// command whose right follows what it is used on (a save that adds or changes).
void require(Right right);

// Gives each named action of the bar its right (ActionBar::gate); shows and enables
// it when the right is granted, hides and disables it otherwise.
void apply_rights(tl::ui::ActionBar& bar, std::initializer_list<std::pair<const char*, Right>> gated);
// The same for one action.
void apply_right(tl::ui::ActionBar& bar, const QString& action, Right right);
// Gives each named action the bar has its right without showing or hiding it: for a
// window whose buttons also follow its own state.
void gate_rights(tl::ui::ActionBar& bar, std::initializer_list<std::pair<const char*, Right>> gated);

// Shows and enables each named action only when the operator may open `window_class`
// (window_rights.h) and has its right, hides and disables it otherwise, and refuses it
// on every way to it: a command of one window that changes the rows of a master list
// is held to the right of that list's own window as well as to its own.
void apply_window_right(tl::ui::ActionBar& bar, std::initializer_list<std::pair<const char*, Right>> gated,
                        const QString& window_class);

// Gives every report preview's 打印 the 打印 right and its 保存, which writes the report out
// as a file, the 导出 right: a preview is open to anyone who may see the report.
void gate_previews();

}  // namespace tl::shell
