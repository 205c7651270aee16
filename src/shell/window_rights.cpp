/*
 * Maps a window class back to the main-menu entries that target it and puts each to the menu's own
 * grant check, where one granted entry is enough. The answer is a text, empty for yes.
 */
#include "shell/window_rights.h"

#include "shell/main_menu.h"
#include "shell/menu_tree.h"
#include "shell/sign_in_context.h"

#include <algorithm>

namespace tl::shell {

QString window_refusal(const QString& window_class) {
    QStringList items;
    QString caption;
    for (const MenuEntry& e : main_menu_entries()) {
        if (!e.target || window_class != QLatin1String(e.target)) continue;
        // The first matching entry gives the caption the refusal shows, even when several items
        // open the window.
        if (items.isEmpty()) caption = QString::fromUtf8(e.caption);
        items << QString::fromLatin1(e.name);
    }
    if (items.isEmpty()) return {};
    // The catalogue is read only when the role names one of the items.
    const bool named =
        std::any_of(items.cbegin(), items.cend(), [](const QString& i) { return cur_role_jxc.contains(i); });
    if (named) {
        const MenuCatalogue catalogue = read_menu_catalogue();
        for (const QString& item : items)
            if (menu_item_granted(item, cur_role_jxc, catalogue)) return {};
    }
    return QStringLiteral("您没有使用“%1”的权限。").arg(caption);
}

}  // namespace tl::shell
