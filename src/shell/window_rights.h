#pragma once
// The operator's right to a window by its class. A window that main-menu items open is
// reached in other ways too (a list's 查看单据, an editor's buttons, the navigation
// panel): each of them lets the operator in only when the menu would show one of those
// items, so that what a role withholds is not one click away.
#include <QString>

namespace tl::shell {

// Empty when the signed-in operator may open the window class (also for a class that
// no menu item opens); else the refusal to show, naming the menu item.
QString window_refusal(const QString& window_class);

}  // namespace tl::shell
