/*
 * These tests check which menus and items the main window shows, and with what captions, for a
 * given role, catalogue and set of registered windows. An item is visible when the role grants it,
 * its csys_menu row is enabled and its command can run; a menu is visible when something below it
 * is. Windows are registered and catalogue rows changed before show_main_window, because the show
 * sequence applies them. The table from main_menu_entries serves as the reference for checks over
 * the whole menu.
 */
#include "shell/dm.h"
#include "shell/main_window.h"
#include "shell/menu_tree.h"
#include "shell_fixture.h"

#include <QMenu>
#include <QMenuBar>
#include <QTest>

using namespace tl::shell;

namespace {

// Names of the visible actions, separators included (a menu by its own name).
QStringList visible(const QList<QAction*>& actions) {
    QStringList names;
    for (const QAction* a : actions)
        if (a->isVisible()) names << (a->menu() ? a->menu()->objectName() : a->objectName());
    return names;
}

QStringList visible_menus() { return visible(frm_main->menuBar()->actions()); }

// The name must be that of an existing menu, since the result of findChild is used directly.
QStringList visible_items(const char* menu) {
    return visible(frm_main->menuBar()->findChild<QMenu*>(menu)->actions());
}

QString role_of_system_operator() {
    return DM->adoc_main->scalar("select role_jxc from csys_role where autoid=1").toString();
}

}  // namespace

class MenuRights : public tl::test::ShellTest {};

TEST_P(MenuRights, OneGrantedItemShowsItsMenuWithThatItemOnly) {
    windows.register_all();
    // The role lists codes, each after a semicolon. Only the item is granted here, not its menu
    // m_9104, which must appear all the same because it holds a visible item.
    show_main_window(";m_910403");
    EXPECT_EQ(visible_menus(), QStringList{"m_9104"});
    EXPECT_EQ(visible_items("m_9104"), QStringList{"m_910403"});
    QAction* item = frm_main->menu_action("m_910403");
    EXPECT_TRUE(item->isEnabled());
    EXPECT_EQ(item->text(), "销售开单");
    EXPECT_EQ(frm_main->menu_action("m_9104")->text(), "销售管理(&S)");
    EXPECT_FALSE(frm_main->menu_action("m_910402")->isEnabled());
    // The sales menu has a separator, and it stays hidden like every other.
    ASSERT_TRUE(frm_main->menuBar()->findChild<QMenu*>("m_9104")->actions().size() > 4);
    for (const MenuEntry& e : main_menu_entries()) {
        if (e.separator()) {
            EXPECT_FALSE(frm_main->menu_action(e.name)->isVisible()) << e.name;
        }
    }
}

TEST_P(MenuRights, DisabledCatalogueRowHidesTheItemAndEmptiesItsCaption) {
    windows.register_all();
    // The role still grants m_910403, so the disabled row alone must hide it. The second update
    // changes only a name and shows that captions come from the catalogue.
    exec("update csys_menu set bit_en=0 where m_code='m_910403'");
    exec("update csys_menu set name='开单(新)' where m_code='m_910404'");
    show_main_window(role_of_system_operator());
    QAction* item = frm_main->menu_action("m_910403");
    EXPECT_FALSE(item->isVisible());
    EXPECT_FALSE(item->isEnabled());
    EXPECT_EQ(item->text(), "");
    EXPECT_EQ(frm_main->menu_action("m_910404")->text(), "开单(新)");
    EXPECT_EQ(visible_items("m_9104"), (QStringList{"m_910401", "m_910402", "m_910404"}));
}

TEST_P(MenuRights, SystemRoleSeesEveryItemWhoseWindowExists) {
    windows.register_all();
    show_main_window(role_of_system_operator());
    for (const MenuEntry& e : main_menu_entries()) {
        const bool runs = e.target != nullptr;
        // Separators and menus have no command of their own, so the comparison with target would
        // be wrong for them: a menu without a target is still shown when its items are.
        if (e.separator() || frm_main->menu_action(e.name)->menu()) continue;
        EXPECT_EQ(frm_main->menu_action(e.name)->isVisible(), runs) << e.name;
    }
    EXPECT_EQ(visible_menus().size(), 18);  // all but the two menus without commands
    EXPECT_EQ(visible_items("m_9102").count("m_910207"), 1);
}

TEST_P(MenuRights, ItemsOfWindowsNotInTheProgramStayHidden) {
    // Only one window is registered, so the other items left visible are those whose command needs
    // no registered window, such as the printer set-up or exit. Menus left without a visible item
    // disappear too.
    windows.register_only({"Tfrm_csys_role"});
    show_main_window(role_of_system_operator());
    EXPECT_EQ(visible_items("m_9101"), (QStringList{"m_910101", "m_910103", "m_910106", "m_910112"}));
    EXPECT_EQ(visible_items("m_9203"), (QStringList{"m_920301", "m_920302", "m_920303"}));
    EXPECT_EQ(visible_menus(), (QStringList{"m_9101", "m_9203"}));
}

// The catalogue and the menu must not drift apart: every item has exactly one row,
// and only the items whose command does nothing are disabled.
TEST_P(MenuRights, CatalogueHoldsEveryMenuItemOnce) {
    QHash<QString, int> rows;
    QHash<QString, int> enabled;
    const auto all = dm->adoc_main->select("select m_code, bit_en from csys_menu where kind='jxc'");
    for (const QVariantList& r : all.rows) {
        // Counting instead of marking makes a duplicate row show up as 2.
        rows[r[0].toString()] += 1;
        enabled[r[0].toString()] = r[1].toInt();
    }
    const QVector<MenuEntry>& entries = main_menu_entries();
    int items = 0;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const MenuEntry& e = entries[i];
        if (e.separator()) continue;
        ++items;
        EXPECT_EQ(rows.value(e.name), 1) << e.name;
        // A menu's row is enabled when some command lies below it.
        bool runs = e.target != nullptr;
        // The entries are in menu order with children directly after their parent, so the entries
        // below e are the following ones with a greater depth. For a menu at depth 0 the loop runs
        // over its items at depth 1 and stops at the next menu at depth 0. An item has nothing
        // deeper after it and keeps its own result.
        for (qsizetype j = i + 1; j < entries.size() && entries[j].depth > e.depth; ++j) runs = runs || entries[j].target;
        EXPECT_EQ(enabled.value(e.name), runs ? 1 : 0) << e.name;
    }
    // Each item was found exactly once above, so equal totals mean that the catalogue has no rows
    // for codes the menu lacks.
    EXPECT_EQ(all.rows.size(), items);
}

TL_ENGINES(MenuRights);

// The keyboard reaches the menu bar: every menu has an Alt letter of its own, and F10 or a
// lone Alt opens the bar on its first menu.
TEST_P(MenuRights, TheKeyboardReachesEveryMenu) {
    windows.register_all();
    show_main_window(role_of_system_operator());
    frm_main->activateWindow();
    // Keys and focus work only in an active window, and activation may arrive later than the
    // request.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frm_main));
    QStringList letters;
    for (QAction* menu : frm_main->menuBar()->actions()) {
        if (!menu->isVisible()) continue;
        // The mnemonic is the letter after the ampersand: "销售管理(&S)" gives Alt+S. A caption
        // without one gives an empty sequence.
        const QString letter = QKeySequence::mnemonic(menu->text()).toString();
        EXPECT_FALSE(letter.isEmpty()) << menu->text().toStdString();
        EXPECT_FALSE(letters.contains(letter)) << menu->text().toStdString();
        letters << letter;
    }
    QAction* first = visible(frm_main->menuBar()->actions()).isEmpty() ? nullptr : frm_main->menuBar()->actions()[0];
    ASSERT_NE(first, nullptr);
    for (const int key : {int(Qt::Key_F10), int(Qt::Key_Alt)}) {
        QTest::keyClick(frm_main, Qt::Key(key));
        EXPECT_EQ(frm_main->menuBar()->activeAction(), first) << key;
        // Escape is sent twice to leave the menu bar fully before the next key; otherwise an
        // action left active by F10 could pass for the effect of Alt.
        QTest::keyClick(frm_main->menuBar(), Qt::Key_Escape);
        QTest::keyClick(frm_main->menuBar(), Qt::Key_Escape);
    }
}
