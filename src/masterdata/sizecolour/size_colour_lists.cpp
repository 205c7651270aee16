/*
 * Describes the four size and colour lists as DictionaryKind values and hands each to a
 * DictionaryWindow, which does the editing. Two builders, one for items and one for groups, turn a
 * SizeColourSide into a kind, so sizes and colours differ only in the side passed. The group kinds
 * also carry two actions: one opens the items' window by its registered class name, the other runs
 * the member editor on the current group.
 */
#include "masterdata/sizecolour/size_colour_lists.h"

#include "masterdata/dictionaries/grid_columns.h"
#include "masterdata/sizecolour/group_members_dialog.h"
#include "masterdata/sizecolour/size_colour_side.h"
#include "platform/db/dataset.h"
#include "shell/window_openers.h"

namespace tl::masterdata {

// Being QPointers, these turn null by themselves when their window is destroyed.
QPointer<Tfrm_zl_chima> frm_zl_chima;
QPointer<Tfrm_zl_color> frm_zl_color;
QPointer<Tfrm_zl_zucm> frm_zl_zucm;
QPointer<Tfrm_zl_zuco> frm_zl_zuco;

namespace {

// Every row with its state's text; the row with autoid 1 is the list's system row, which
// is never deleted.
DictionaryKind items_kind(const SizeColourSide& side) {
    DictionaryKind k = stated_rows_kind(side.items, side.itemsCaption, side.itemsQuery);
    k.columns = {typed_column("code", QStringLiteral("编码"), 100), typed_column("name", QStringLiteral("名称")),
                 shown_column("bit_name", QStringLiteral("状态"))};
    return k;
}

// The current group of the list, for its editor: 0 and no name when there is none or
// it has not been written yet.
template <class Editor>
void edit_current_group(DictionaryWindow& groups) {
    // Id 0 is passed on rather than stopped here, and the name field is then not read; the editor
    // opens with empty lists and its arrow buttons ask for a group.
    const qint64 id = groups.currentAutoid();
    Editor editor(&groups, id, id == 0 ? QString() : groups.query().field("name").asString());
    editor.exec();
}

// `Editor` is the members dialog of the same side. `itemsWindowClass` is captured as a bare
// pointer and used at click time, so it must be a string literal, and must equal the name the
// items' window is registered under.
template <class Editor>
DictionaryKind groups_kind(const SizeColourSide& side, const char* itemsWindowClass) {
    DictionaryKind k = stated_rows_kind(side.groups, side.groupsCaption, side.groupsQuery);
    k.columns = {typed_column("name", side.groupsCaption), shown_column("bit_name", QStringLiteral("状态"))};
    k.extraActions = {
        {side.itemsAction, side.itemsButton,
         [itemsWindowClass](DictionaryWindow& w) { tl::shell::open_registered_window(itemsWindowClass, &w); }},
        {"Action_shezhi", QStringLiteral("组设置"), [](DictionaryWindow& w) { edit_current_group<Editor>(w); }},
    };
    return k;
}

// Built at the first call and kept for the whole run, so each window of this kind is given the
// same object; the three functions below work alike.
const DictionaryKind& sizes() {
    static const DictionaryKind k = items_kind(size_side());
    return k;
}

const DictionaryKind& colours() {
    static const DictionaryKind k = items_kind(colour_side());
    return k;
}

const DictionaryKind& size_groups() {
    static const DictionaryKind k = groups_kind<Tfrm_zl_chimazu>(size_side(), "Tfrm_zl_chima");
    return k;
}

const DictionaryKind& colour_groups() {
    static const DictionaryKind k = groups_kind<Tfrm_zl_colorzu>(colour_side(), "Tfrm_zl_color");
    return k;
}

}  // namespace

Tfrm_zl_chima::Tfrm_zl_chima(QWidget* owner) : DictionaryWindow(owner, sizes()) {}
Tfrm_zl_color::Tfrm_zl_color(QWidget* owner) : DictionaryWindow(owner, colours()) {}
Tfrm_zl_zucm::Tfrm_zl_zucm(QWidget* owner) : DictionaryWindow(owner, size_groups()) {}
Tfrm_zl_zuco::Tfrm_zl_zuco(QWidget* owner) : DictionaryWindow(owner, colour_groups()) {}

}  // namespace tl::masterdata
