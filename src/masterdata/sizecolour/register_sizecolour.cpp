#include "masterdata/register_masterdata.h"
#include "masterdata/sizecolour/size_colour_lists.h"
#include "masterdata/sizecolour/size_colour_side.h"
#include "shell/references.h"
#include "shell/window_openers.h"

namespace tl::masterdata {

namespace {

// An item is in use while a group holds it, stock is kept of it or a document stores a
// cell of it: its column (`colorid`, `chimaid`) counts wherever it stands
// (server/references.h). A group is in use while a goods item takes its items from it.
void register_side_references(const SizeColourSide& side) {
    tl::shell::register_reference(side.groups, "zl_hp", side.goodsColumn);
}

}  // namespace

void register_colour_size_lists() {
    using tl::shell::register_window;
    // opened by 增删尺码 and 增删颜色 of the groups, each a dialog of its group window
    tl::shell::register_modal_window("Tfrm_zl_chima", frm_zl_chima);
    tl::shell::register_modal_window("Tfrm_zl_color", frm_zl_color);
    register_window("Tfrm_zl_zucm", frm_zl_zucm);
    register_window("Tfrm_zl_zuco", frm_zl_zuco);
    register_side_references(size_side());
    register_side_references(colour_side());
}

}  // namespace tl::masterdata
