/*
 * Turns the flat, depth-marked list of menu entries into a menu bar, then fits it to the operator.
 * build_main_menu creates one action per entry and returns them by name; read_menu_catalogue loads
 * the captions, and apply_menu_rights uses both with the role to set text and visibility. The
 * rights step can be run again on the same actions, since it sets each state afresh.
 */
#include "shell/main_menu.h"

#include "shell/class_pub.h"
#include "shell/dm.h"

#include <QMenu>
#include <QMenuBar>

namespace tl::shell {

namespace {

// `is_menu`: the entry heads the deeper entries that follow it.
QAction* add_entry(QMenuBar* bar, QVector<QMenu*>& open_menus, const MenuEntry& e, bool is_menu,
                   const std::function<void(const QString&)>& run) {
    const QString name = QString::fromLatin1(e.name);
    // Drops the menus that ended before this entry: after an item at depth 2, an entry at depth 1
    // cuts the list to one menu, and back() is then its parent. Depth may rise by only one at a
    // time, or the list would be padded with null pointers.
    open_menus.resize(e.depth);
    if (e.separator()) {
        QAction* sep = open_menus.back()->addSeparator();
        sep->setObjectName(name);
        return sep;
    }
    if (is_menu) {
        QMenu* menu = e.depth == 0 ? bar->addMenu(QString::fromUtf8(e.caption))
                                   : open_menus.back()->addMenu(QString::fromUtf8(e.caption));
        menu->setObjectName(name);
        open_menus.append(menu);
        return menu->menuAction();
    }
    QAction* item = open_menus.back()->addAction(QString::fromUtf8(e.caption));
    item->setObjectName(name);
    QObject::connect(item, &QAction::triggered, item, [run, name] { run(name); });
    return item;
}

// The Alt letter of each menu of the menu bar, fixed whatever the role shows: the first
// letter of its design caption's pinyin initials that no earlier menu took, else the
// first free letter of the alphabet.
QHash<QString, QChar> menu_bar_letters() {
    QHash<QString, QChar> letters;
    QString taken;
    for (const MenuEntry& e : main_menu_entries()) {
        if (e.depth != 0) continue;
        QString candidates = pinyin_code(QString::fromUtf8(e.caption)).toUpper();
        // The alphabet follows the initials as a fallback. If initials X and S meet an X already
        // taken, the menu gets S; once all 26 letters are gone it gets none and its caption stays
        // bare.
        for (char c = 'A'; c <= 'Z'; ++c) candidates += QLatin1Char(c);
        for (const QChar c : candidates)
            if (c.isLetter() && c.unicode() < 128 && !taken.contains(c)) {
                taken += c;
                letters.insert(QString::fromLatin1(e.name), c);
                break;
            }
    }
    return letters;
}

QString caption_with_letter(const QString& caption, const MenuEntry& e) {
    static const QHash<QString, QChar> letters = menu_bar_letters();
    const QChar letter = letters.value(QString::fromLatin1(e.name));
    // Deeper entries have no letter in the table and keep their caption as it is. A menu-bar
    // caption "销售" with letter X becomes "销售(&X)", where Qt reads the & as the Alt key mark.
    if (caption.isEmpty() || letter.isNull()) return caption;
    return caption + "(&" + letter + ")";
}

bool any_visible_item(const QMenu* menu) {
    for (const QAction* a : menu->actions())
        if (a->isVisible() && !a->isSeparator()) return true;
    return false;
}

}  // namespace

MenuActions build_main_menu(QMenuBar* bar, const std::function<void(const QString&)>& run) {
    MenuActions actions;
    QVector<QMenu*> open_menus;
    const QVector<MenuEntry>& entries = main_menu_entries();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const MenuEntry& e = entries[i];
        // Nothing in the entry itself marks a menu; only a deeper next entry does, so the last
        // entry is never one.
        const bool is_menu = i + 1 < entries.size() && entries[i + 1].depth > e.depth;
        QAction* a = add_entry(bar, open_menus, e, is_menu, run);
        a->setVisible(false);
        a->setEnabled(false);
        actions.insert(QString::fromLatin1(e.name), a);
    }
    return actions;
}

MenuCatalogue read_menu_catalogue() {
    Dataset* q = DM->adoq_pub;
    // The order matters when a name has several rows: apply_menu_rights shows the caption that
    // comes first.
    q->open("select m_code, name from csys_menu where bit_en=1 and kind='jxc' order by code, autoid");
    MenuCatalogue catalogue;
    for (q->first(); !q->eof(); q->next())
        catalogue[q->field("m_code").asString()] << q->field("name").asString();
    return catalogue;
}

bool menu_item_granted(const QString& item, const QString& role, const MenuCatalogue& catalogue) {
    // The substring test lets a role holding "m_910607" also grant a menu named "m_9106", without
    // listing the menu itself.
    return role.contains(item) && catalogue.contains(item);
}

void apply_menu_rights(const MenuActions& actions, const MenuCatalogue& catalogue, const QString& role,
                       const std::function<bool(const MenuEntry&)>& runnable) {
    const QVector<MenuEntry>& entries = main_menu_entries();
    // Backwards, so that a menu is decided after every item and sub-menu below it.
    for (auto e = entries.crbegin(); e != entries.crend(); ++e) {
        const QString name = QString::fromLatin1(e->name);
        // The actions must come from build_main_menu, which has one for each entry; a missing name
        // would give a null pointer, used unchecked below.
        QAction* a = actions.value(name);
        const QStringList rows = catalogue.value(name);
        if (!e->separator()) a->setText(caption_with_letter(rows.value(0), *e));
        bool on = menu_item_granted(name, role, catalogue);
        on = on && (a->menu() ? any_visible_item(a->menu()) : runnable(*e));
        a->setEnabled(on);
        a->setVisible(on);
    }
}

}  // namespace tl::shell
