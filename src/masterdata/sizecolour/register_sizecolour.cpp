#include "masterdata/dictionaries/master_references.h"
#include "masterdata/register_masterdata.h"
#include "masterdata/sizecolour/size_colour_lists.h"
#include "masterdata/sizecolour/size_colour_side.h"
#include "shell/window_openers.h"

namespace tl::masterdata {

namespace {

// An item is in use while a group holds it, stock is kept of it or a document stores a
// cell of it (cells and stock are read by the item's id and name); a group while a goods
// item takes its items from it. The kinds built later register their cell tables too.
void register_side_references(const SizeColourSide& side) {
    register_references(side.items, side.memberColumn,
                        {"jxc_kucun_cc", "jxc_kucun_csh_cc", "jxc_cg_yd_cc", "jxc_cg_rk_cc", "jxc_cg_th_cc",
                         "jxc_xs_bj_cc", "jxc_xs_yd_cc", "jxc_xs_ck_cc", "jxc_xs_th_cc", "jxc_kc_db_cc", "jxc_kc_pd_cc",
                         "jxc_qtru_cc", "jxc_qtchu_cc", "jxc_ling_cc", "jxc_ltui_cc", "jxc_scrk_cc"});
    tl::shell::register_reference(side.items, side.members, side.memberColumn);
    tl::shell::register_reference(side.groups, "zl_hp", side.goodsColumn);
}

}  // namespace

void register_colour_size_lists() {
    using tl::shell::register_window;
    register_window("Tfrm_zl_chima", frm_zl_chima);
    register_window("Tfrm_zl_color", frm_zl_color);
    register_window("Tfrm_zl_zucm", frm_zl_zucm);
    register_window("Tfrm_zl_zuco", frm_zl_zuco);
    register_side_references(size_side());
    register_side_references(colour_side());
}

}  // namespace tl::masterdata
