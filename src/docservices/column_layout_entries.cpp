// The column-layout dialogs of the client, one entry per dialog class.
#include "docservices/column_layout_registry.h"

namespace tl::docservices {

namespace {

// Call-backs are slot names looked up on the owner window at run time. A slot renamed there must
// be renamed here too; otherwise the mismatch shows only as a logic_error after a save.
const QString kShow = QStringLiteral("Action_showExecute");
const QString kSelect = QStringLiteral("Action_selectExecute");
// A goods document lays its lines out again as they stand: a document not yet saved stays.
const QString kRelayLines = QStringLiteral("Action_show_setExecute");

// Lists, documents and pickers: the dialog class, its file and owner, the call-back.
LayoutEntry window(const QString& dialog, const QString& file, const QString& owner, const QString& callback,
                   bool toggle = true, QSize size = {345, 480}) {
    // What is not passed in keeps the LayoutEntry defaults: grid DBGridEh1, caption 列设置, field
    // names shown and no section forced to be shown. The helpers below change these on the
    // finished entry.
    LayoutEntry e;
    e.dialogClass = dialog;
    e.fileName = file;
    e.ownerClass = owner;
    e.callback = callback;
    e.toggle = toggle;
    e.size = size;
    return e;
}

// A goods document window Tfrm_<key>_zhu: its lines' layout <key>.ini under Tfrm_<key>_set.
LayoutEntry document(const QString& key, QSize size = {345, 480}) {
    // For example, the key jxc_kc_db gives the dialog Tfrm_jxc_kc_db_set, the file jxc_kc_db.ini
    // and the owner Tfrm_jxc_kc_db_zhu. The double-click toggle is always on here, so a document
    // without it has to call window() directly.
    return window("Tfrm_" + key + "_set", key + ".ini", "Tfrm_" + key + "_zhu", kRelayLines, true, size);
}

// A window that reads its rows again with the layout (a list, a settlement), not a goods document.
LayoutEntry shown_again(LayoutEntry e) {
    // Wraps document() so that the naming rule is kept and just the call-back differs.
    e.callback = kShow;
    return e;
}

// A document list Tfrm_<key>_select: its layout <key>_select.ini under Tfrm_<key>_select_set.
LayoutEntry list(const QString& key, const QString& callback = kSelect, bool toggle = true, QSize size = {345, 480}) {
    // For example, the key a_bank gives the owner Tfrm_a_bank_select, the dialog
    // Tfrm_a_bank_select_set and the file a_bank_select.ini.
    const QString listClass = "Tfrm_" + key + "_select";
    return window(listClass + "_set", key + "_select.ini", listClass, callback, toggle, size);
}

// Takes and returns a copy, as the other modifiers do, so they can be nested inside one << chain.
LayoutEntry hidden_names(LayoutEntry e) {
    e.fieldColumn = FieldColumn::Hidden;
    return e;
}

// For fields that have no modifier of their own, such as gridName and caption. The change works on
// the local copy, which is then returned.
LayoutEntry with(LayoutEntry e, const std::function<void(LayoutEntry&)>& change) {
    change(e);
    return e;
}

// Report windows: the dialog is the window's class with "_set"; the file comes from
// the window's report_ini unless a fixed one is given.
LayoutEntry report(const QString& owner, const QString& callback = kSelect, const QString& fixedFile = {},
                   bool toggle = true) {
    // An empty fixedFile makes usesReportIni() true: Tfrm_h_rep gets the dialog Tfrm_h_rep_set and
    // no file name, so the path follows the report the window has open.
    return window(owner + "_set", fixedFile, owner, callback, toggle);
}

// Entries are found by dialog class and the first match wins, so a class must not be added twice;
// the order otherwise has no effect on lookup. Windows whose names break the document rule are
// spelled out with window(): Tfrm_csh_kucun_set follows it for dialog and owner, but its file is
// jxc_kucun_csh.ini and not csh_kucun.ini.
void add_master_and_goods_documents(QVector<LayoutEntry>& v) {
    v << window("Tfrm_zl_yg_set", "zl_yg.ini", "Tfrm_zl_yg", kShow, false, {349, 578})
      << window("Tfrm_zl_hp_set", "zl_hp.ini", "Tfrm_zl_hp", kShow, true, {353, 572})
      << window("Tfrm_zl_qy_gys_set", "zl_qy_gys.ini", "Tfrm_zl_qy_gys", kShow, true, {356, 584})
      << window("Tfrm_zl_qy_kehu_set", "zl_qy_kehu.ini", "Tfrm_zl_qy_kehu", kShow, true, {343, 597})
      << hidden_names(window("Tfrm_zl_hp_return_set", "zl_hp_return.ini", "Tfrm_zl_hp_return", kShow, false))
      << window("Tfrm_csh_kucun_set", "jxc_kucun_csh.ini", "Tfrm_csh_kucun_zhu", kShow)
      << document("jxc_cg_yd", {345, 575}) << list("jxc_cg_yd")
      << document("jxc_cg_rk", {345, 575}) << list("jxc_cg_rk", kSelect, true, {337, 480})
      << document("jxc_cg_th", {345, 602}) << list("jxc_cg_th", kSelect, true, {337, 480})
      << document("jxc_xs_bj", {345, 575}) << list("jxc_xs_bj")
      << document("jxc_xs_yd", {345, 575}) << list("jxc_xs_yd")
      << document("jxc_xs_ck", {345, 575}) << list("jxc_xs_ck")
      << document("jxc_xs_th", {345, 575}) << list("jxc_xs_th", kSelect, true, {345, 545})
      << document("jxc_kc_db") << list("jxc_kc_db")
      << document("jxc_kc_pd", {345, 575}) << list("jxc_kc_pd", kSelect, false)
      << document("jxc_qtru") << list("jxc_qtru", kShow)
      << document("jxc_qtchu") << list("jxc_qtchu", kShow);
}

// The Tfrm_jxc_scrw_tishi entry passes an empty call-back, so a save there only writes the file,
// and it names its own grid, DBGridEh_mx. The zl_bom document is wrapped in shown_again because it
// takes Action_showExecute, not the usual document call-back.
void add_production(QVector<LayoutEntry>& v) {
    v << list("jxc_ling") << document("jxc_ling", {345, 442})
      << with(window("Tfrm_jxc_scrw_tishi_set", "jxc_scrw_tishi.ini", "Tfrm_jxc_scrw_tishi", {}, false),
              [](LayoutEntry& e) { e.gridName = QStringLiteral("DBGridEh_mx"); })
      << list("jxc_ltui") << document("jxc_ltui") << list("jxc_zuchai_mb") << document("jxc_zuchai_mb")
      << list("jxc_zuchai") << document("jxc_zuchai")
      << with(window("Tfrm_jxc_scrw_zhu_set", "jxc_scrw_zhu.ini", "Tfrm_jxc_scrw_zhu", kSelect),
              [](LayoutEntry& e) { e.caption = QStringLiteral("主产品列设置"); })
      << with(window("Tfrm_jxc_scrw_mx_set", "jxc_scrw_mx.ini", "Tfrm_jxc_scrw_zhu", kShow), [](LayoutEntry& e) {
             // The window Tfrm_jxc_scrw_zhu owns two layouts: jxc_scrw_zhu.ini for the default
             // grid DBGridEh1 and jxc_scrw_mx.ini for this one. Each has its own dialog class, and
             // a wrong grid name would give the dialog the row count of the other grid.
             e.gridName = QStringLiteral("DBGridEh2");
             // Both dialogs belong to one window, so the captions tell the operator which of its
             // grids is being set.
             e.caption = QStringLiteral("明细列设置");
         })
      << shown_again(document("zl_bom")) << list("jxc_scrk") << document("jxc_scrk");
}

// Settlement lines: the tenth column shows the line's memo and is always saved shown.
LayoutEntry settlement_lines(LayoutEntry e) {
    // Sections count from 0, as the table rows do, so the tenth column is section 9.
    e.alwaysShownSection = 9;
    return e;
}

// The nested modifiers each set a different field, so their order does not matter. Tfrm_a_fykz_set
// has the names document() would give it, but it is written out because its double-click toggle is
// off. Where the toggle is off, the shown cell can still be edited by typing.
void add_money(QVector<LayoutEntry>& v) {
    v << window("Tfrm_jxc_cg_yf_set", "jxc_cg_yf.ini", "Tfrm_jxc_cg_yf_zhu", kSelect, false)
      << list("jxc_cg_yy", kSelect, false, {342, 480})
      << settlement_lines(shown_again(document("jxc_cg_yy")))
      << window("Tfrm_jxc_xs_ys_set", "jxc_xs_ys.ini", "Tfrm_jxc_xs_ys_zhu", kShow, false)
      << list("jxc_xs_ss", kSelect, false)
      << settlement_lines(hidden_names(shown_again(document("jxc_xs_ss"))))
      << list("a_bank")
      << list("a_qtsr", kSelect, false)
      << list("a_fykz")
      << window("Tfrm_a_fykz_set", "a_fykz.ini", "Tfrm_a_fykz_zhu", kShow, false)
      << list("a_qtkx", kSelect, false);
}

// Some owner classes already end in _set, and their dialogs add a second one: the owner
// Tfrm_h_huan_set has the dialog Tfrm_h_huan_set_set, and Tfrm_gz_set has Tfrm_gz_set_set. The
// grid name dbgrideh1 is in small letters on purpose of lookup: findChild compares object names
// with case, so DBGridEh1 would not find it.
void add_members_pos(QVector<LayoutEntry>& v) {
    v << window("Tfrm_h_huan_set_set", "h_huan_set.ini", "Tfrm_h_huan_set", kShow, false)
      << hidden_names(window("Tfrm_h_huan_set_select_set", "h_huan_set_select.ini", "Tfrm_h_huan_set_select", kShow))
      << with(hidden_names(window("Tfrm_h_chong_set", "h_chong.ini", "Tfrm_h_chong", kShow)),
              [](LayoutEntry& e) { e.caption = QStringLiteral("列设置 "); })
      << hidden_names(window("Tfrm_h_huan_zhu_select_set", "h_huan_zhu_select.ini", "Tfrm_h_huan_zhu_select", kShow))
      << window("Tfrm_h_huan_zhu_set", "h_huan_zhu.ini", "Tfrm_h_huan_zhu", kShow)
      << window("Tfrm_h_brith_set", "h_brith.ini", "Tfrm_h_brith", kShow)
      << hidden_names(window("Tfrm_pos_jk_select_set", "pos_jk_select.ini", "Tfrm_pos_jk_select", kShow, false))
      << with(hidden_names(window("Tfrm_pos_jk_set", "pos_jk.ini", "Tfrm_pos_jk_zhu", kShow)),
              [](LayoutEntry& e) { e.gridName = QStringLiteral("dbgrideh1"); })
      << hidden_names(window("Tfrm_gz_set_set", "gz_set.ini", "Tfrm_gz_set", kSelect));
}

void add_reports(QVector<LayoutEntry>& v) {
    // Reports in this list take all the defaults: Action_selectExecute after a save, the toggle on
    // and the file named by report_ini. A report that differs in any of these belongs below the
    // loop.
    for (const char* owner :
         {"Tfrm_jxc_cg_ydrep", "Tfrm_jxc_cg_rkrep", "Tfrm_jxc_cg_threp", "Tfrm_jxc_xs_ydrep", "Tfrm_jxc_xs_ckrep",
          "Tfrm_jxc_xs_threp", "Tfrm_jxc_xs_lrrep", "Tfrm_jxc_kucunrep", "Tfrm_jxc_kucunjerep",
          "Tfrm_jxc_kucunhisrep", "Tfrm_jxc_kucunjxcrep", "Tfrm_jxc_cg_yyrep", "Tfrm_jxc_xs_ssrep",
          "Tfrm_a_qtsrrep", "Tfrm_a_fykzrep", "Tfrm_a_qtkxrep", "Tfrm_jxc_kc_dbrep", "Tfrm_jxc_kc_pdrep",
          "Tfrm_jxc_qtchururep", "Tfrm_h_rep", "Tfrm_gz_rep", "Tfrm_pos_rep", "Tfrm_pici_tiaojia",
          "Tfrm_xlh_rep_csh", "Tfrm_xlh_cg_rep", "Tfrm_xlh_rep_xs", "Tfrm_xlh_licheng_rep", "Tfrm_xlh_rep_qt",
          "Tfrm_xlh_rep_lt", "Tfrm_xlh_rep_scrk", "Tfrm_kuling_rep", "Tfrm_jxc_yxq_rep", "Tfrm_jxc_kucun_js",
          "Tfrm_jxc_cc_csh_rep", "Tfrm_jxc_cc_cg_rep", "Tfrm_jxc_cc_xs_rep", "Tfrm_jxc_cc_kcsl_rep",
          "Tfrm_jxc_cc_rep_qt", "Tfrm_jxc_cc_rep_lt", "Tfrm_jxc_cc_rep_scrk", "Tfrm_jxc_ling_rep",
          "Tfrm_jxc_ltui_rep", "Tfrm_jxc_scrkrep", "Tfrm_jxc_zuchairep"})
        v << report(owner);
    // Tfrm_xlh_rep_kc differs in its call-back alone and still reads report_ini. The other three
    // have a fixed file, so their dialogs find it without that property.
    v << report("Tfrm_xlh_rep_kc", kShow) << report("Tfrm_a_bankrep", kShow, "a_bankrep.ini")
      << report("Tfrm_a_rijirep", kShow, "a_rijirep.ini")
      << report("Tfrm_a_lirunrep", kSelect, "a_lirunrep_set.ini", false);
}

}  // namespace

// Kept outside the unnamed namespace because the registry declares it and calls it from its own
// source file.
QVector<LayoutEntry> build_layout_entries() {
    QVector<LayoutEntry> v;
    add_master_and_goods_documents(v);
    add_production(v);
    add_money(v);
    add_members_pos(v);
    add_reports(v);
    return v;
}

}  // namespace tl::docservices
