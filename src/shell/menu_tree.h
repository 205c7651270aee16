#pragma once
// The main menu MainMenu1: every menu, sub-menu, item and separator in menu order,
// what each item's command runs and the text it writes to the operation log.
#include <QString>
#include <QVector>

namespace tl::shell {

enum class MenuFlag {
    None = 0,
    LogAfterOpening = 1,  // the log row follows the window's opening
    CaptionFromMenu = 2,  // the opened window takes the item's caption
};

struct MenuEntry {
    int depth;            // 0 a menu of the menu bar, 1 its item or sub-menu, 2 a sub-menu's item
    const char* name;     // objectName: m_<code>, or N<k> for a separator
    const char* caption;  // design caption; "-" for a separator (the catalogue gives the shown one)
    const char* target;   // window class, or one of the main window's own commands; nullptr: nothing
    const char* log;      // operation-log text; nullptr: the command writes no row
    MenuFlag flags;

    bool separator() const { return QLatin1String(caption) == QLatin1String("-"); }
    bool has(MenuFlag f) const { return (static_cast<int>(flags) & static_cast<int>(f)) != 0; }
};

const QVector<MenuEntry>& main_menu_entries();
// The entry of that item name; nullptr when there is none.
const MenuEntry* find_menu_entry(const QString& name);

}  // namespace tl::shell
