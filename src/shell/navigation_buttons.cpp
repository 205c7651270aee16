/*
 * Supplies the fixed table from which the navigation panel builds itself: a group button and a
 * stacked panel per entry, and in that panel a picture button per name and item pair. The panel
 * takes each button's caption from the main-menu entry its item names, and a click triggers that
 * menu item's action, so nothing here opens a window. Table order is screen order, and the first
 * group is the one a new panel shows.
 */
#include "shell/navigation_buttons.h"

namespace tl::shell {

// Callers may keep references to the entries: the panel's click handlers do, and it works out a
// group's colour from the entry's address in this vector. The table must therefore stay one
// constant object, not a copy built per call.
const QVector<NavigationGroup>& navigation_groups() {
    // The first two characters of a group's trimmed caption are also the prefix stripped from its
    // buttons' captions to find the tile character. An item may stand in several groups, as
    // m_910801 does under bt_cg and bt_rep, while each SpeedButton name occurs once. Nine groups
    // take nine different hues; a tenth would repeat the first.
    static const QVector<NavigationGroup> groups = {
        {"bt_cg", "  采购管理    ", "Panel_cg", "lb_cg",
         {{"SpeedButton17", "m_910301"}, {"SpeedButton1", "m_910302"}, {"SpeedButton2", "m_910303"},
          {"SpeedButton3", "m_910801"}, {"SpeedButton5", "m_910802"}, {"SpeedButton6", "m_910803"}}},
        {"bt_xs", "  销售管理    ", "Panel_xs", "lb_xs",
         {{"SpeedButton7", "m_910402"}, {"SpeedButton8", "m_910403"}, {"SpeedButton9", "m_910404"},
          {"SpeedButton10", "m_910901"}, {"SpeedButton11", "m_910902"}, {"SpeedButton12", "m_910903"},
          {"SpeedButton13", "m_910904"}, {"SpeedButton14", "m_910401"}}},
        {"bt_ck", "  仓库管理    ", "Panel_ck", "lb_ck",
         {{"SpeedButton15", "m_910501"}, {"SpeedButton18", "m_910502"}, {"SpeedButton19", "m_920205"},
          {"SpeedButton20", "m_920206"}, {"SpeedButton21", "m_920201"}}},
        {"bt_yy", "  应收应付   ", "Panel_yy", "lb_yy",
         {{"SpeedButton4", "m_910602"}, {"SpeedButton23", "m_910605"}, {"SpeedButton24", "m_910606"},
          {"SpeedButton27", "m_910601"}, {"SpeedButton16", "m_910603"}, {"SpeedButton22", "m_910604"}}},
        {"bt_xj", "  现金银行    ", "Panel_xj", "lb_xj",
         {{"SpeedButton25", "m_910701"}, {"SpeedButton26", "m_910703"}, {"SpeedButton28", "m_910704"},
          {"SpeedButton29", "m_910705"}, {"SpeedButton30", "m_910706"}, {"SpeedButton31", "m_910702"}}},
        {"bt_rep", "  报表分析    ", "Panel_rep", "lb_rep",
         {{"SpeedButton34", "m_910704"}, {"SpeedButton35", "m_910705"}, {"SpeedButton36", "m_910706"},
          {"SpeedButton32", "m_910801"}, {"SpeedButton33", "m_910802"}, {"SpeedButton37", "m_910803"},
          {"SpeedButton38", "m_910901"}, {"SpeedButton39", "m_910902"}, {"SpeedButton40", "m_910903"},
          {"SpeedButton41", "m_920201"}, {"SpeedButton42", "m_920202"}, {"SpeedButton43", "m_920203"},
          {"SpeedButton44", "m_910904"}, {"SpeedButton45", "m_920204"}, {"SpeedButton46", "m_920205"},
          {"SpeedButton47", "m_920206"}, {"SpeedButton48", "m_910605"}, {"SpeedButton49", "m_910606"}}},
        {"bt_cs", "  初始管理    ", "Panel_cs", "lb_cs",
         {{"SpeedButton50", "m_920101"}, {"SpeedButton51", "m_920102"}, {"SpeedButton52", "m_920103"},
          {"SpeedButton53", "m_920104"}}},
        {"bt_zl", "  基础资料   ", "Panel_zl", "lb_zl",
         {{"SpeedButton54", "m_910201"}, {"SpeedButton55", "m_910202"}, {"SpeedButton56", "m_910203"},
          {"SpeedButton57", "m_910204"}, {"SpeedButton61", "m_910205"}, {"SpeedButton62", "m_910206"},
          {"SpeedButton63", "m_91020701"}, {"SpeedButton64", "m_91020702"}, {"SpeedButton65", "m_91020703"},
          {"SpeedButton66", "m_91020704"}, {"SpeedButton67", "m_910208"}, {"SpeedButton68", "m_910209"},
          {"SpeedButton69", "m_910210"}, {"SpeedButton70", "m_910211"}, {"SpeedButton71", "m_910212"},
          {"SpeedButton72", "m_910213"}, {"SpeedButton73", "m_910214"}}},
        {"bt_sys", "  系统设置    ", "Panel_sys", "lb_sys",
         {{"SpeedButton74", "m_910103"}, {"SpeedButton75", "m_910104"}, {"SpeedButton76", "m_910107"},
          {"SpeedButton77", "m_910106"}}},
    };
    return groups;
}

}  // namespace tl::shell
