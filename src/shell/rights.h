#pragma once
// The action rights of the signed-in operator's role, as the windows that apply rights
// use them: each gated command (tool button and pop-up item share one action) is shown
// only when the role has its right. The rights are read at sign-in, so a role changed
// meanwhile takes effect at the operator's next sign-in.
#include <QString>
#include <initializer_list>
#include <utility>

namespace tl::ui {
class ActionBar;
}

namespace tl::shell {

enum class Right { Add, Edit, Delete, Select, Excel, Print, Approve, ReverseApprove, Design, ColumnSet };

bool granted(Right right);

// Shows and enables each named action of the bar whose right is granted, hides and
// disables the others.
void apply_rights(tl::ui::ActionBar& bar, std::initializer_list<std::pair<const char*, Right>> gated);

// Shows and enables the named actions only when the operator may open `window_class`
// (window_rights.h), hides and disables them otherwise: a command of one window that
// changes the rows of a master list is held to the right of that list's own window.
void apply_window_right(tl::ui::ActionBar& bar, std::initializer_list<const char*> actions,
                        const QString& window_class);

}  // namespace tl::shell
