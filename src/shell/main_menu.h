#pragma once
// MainMenu1 on a menu bar, and the rights step that gives every item its caption from
// the menu catalogue csys_menu and its visibility from the operator's role.
#include "shell/menu_tree.h"

#include <QHash>
#include <functional>

class QAction;
class QMenuBar;

namespace tl::shell {

// Item name -> its action (a menu's or sub-menu's own action for those). Every action
// starts hidden and disabled, until apply_menu_rights.
using MenuActions = QHash<QString, QAction*>;

// Builds the menus in the order of main_menu_entries(); choosing an item calls
// `run` with its name.
MenuActions build_main_menu(QMenuBar* bar, const std::function<void(const QString&)>& run);

// The enabled rows of kind 'jxc' of csys_menu: name -> captions (one per row).
using MenuCatalogue = QHash<QString, QStringList>;
MenuCatalogue read_menu_catalogue();

// The menu's rule for one item: the role's code list names it (a substring test, so a
// menu counts as named with any of its items) and the catalogue has a row for it.
bool menu_item_granted(const QString& item, const QString& role, const MenuCatalogue& catalogue);

// Every caption but a separator's becomes the catalogue's (empty without a row). An
// item is enabled and visible when its name occurs in `role` (the role's code list)
// and the catalogue has a row for it, and `runnable` says its command can run; a menu
// or sub-menu under the same rule when it has a visible item.
void apply_menu_rights(const MenuActions& actions, const MenuCatalogue& catalogue, const QString& role,
                       const std::function<bool(const MenuEntry&)>& runnable);

}  // namespace tl::shell
