/*
 * Fills, filters and prints the goods list. The first show loads the category tree and the pickers
 * and then queries; after that, 查询, a tree click and a delete go through Action_selectExecute,
 * which turns the filter boxes into a GoodsFilter, lets goods_list_query build the SQL and shows
 * the rows of a dataset held by DM_ZL. The goods labels read that same dataset, while the
 * size-colour labels run a query of their own into a second one. Adding and changing are handed to
 * the goods editor, which calls back for a requery after a save.
 */
#include "masterdata/goods/goods_list.h"

#include "masterdata/dm_zl.h"
#include "masterdata/goods/goods_editor.h"
#include "masterdata/kit/goods_rows.h"
#include "masterdata/kit/picker_combo.h"
#include "platform/db/dataset.h"
#include "platform/os/program_dir.h"
#include "platform/report/report.h"
#include "platform/ui/command_letters.h"
#include "platform/ui/filter_panel.h"
#include "platform/ui/first_show.h"
#include "platform/ui/forms.h"
#include "shell/class_pub.h"
#include "shell/contexts.h"
#include "shell/rights.h"
#include "shell/tree/node_chosen.h"
#include "shell/tree/tree_loader.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QSplitter>
#include <QTreeWidget>

namespace tl::masterdata {

// A QPointer turns null when the window is destroyed, so the goods editor can test it before
// asking the list to query again.
QPointer<Tfrm_zl_hp> frm_zl_hp;

namespace {

// A label print, its file named "货品资料 <labels>".
tl::report::Report* label_report(QObject* owner, const char* objectName, const QString& templateFile,
                                 const QString& labels) {
    // The window is the report's parent, so Qt deletes the report together with it.
    auto* report = new tl::report::Report(owner);
    report->setObjectName(QLatin1String(objectName));
    report->setFileName(tl::os::beside_program("rep/" + templateFile));
    report->setPrintedSubject(labels);
    return report;
}

// File names under rep/. Each is used twice, once when the report is built and again when its
// template is loaded, so both places must keep using the constant.
const QString kLabelTemplate = QStringLiteral("zl_hp_tiaoma.frf");
const QString kSizeColourTemplate = QStringLiteral("ZL_hp_tiaoma_cc.frf");

}  // namespace

Tfrm_zl_hp::Tfrm_zl_hp(QWidget* owner)
    : MasterListWindow(owner, QStringLiteral("frm_zl_hp"), QStringLiteral("货品资料"), {900, 560}),
      labels_(label_report(this, "frReport2", kLabelTemplate, QStringLiteral("条码"))),
      sizeColourLabels_(label_report(this, "frReport3", kSizeColourTemplate, QStringLiteral("颜色尺码"))) {
    // The queries wait for the first show; the constructor itself only builds controls and sets
    // options.
    tl::ui::on_first_show(this, [this] { Action_showExecute(); });
    // The popup menu set up in buildBody refers by name to the actions registered here.
    buildActions();
    buildFilters();
    buildBody();
    // The keys are the column names and aliases that goods_list_query selects, for instance h_kind
    // for L.name and bit_sellname for sell.name. An alias renamed there has to be renamed here as
    // well.
    setColumns({{"h_code", QStringLiteral("编码"), 80},
                {"h_tm", QStringLiteral("条码"), 90},
                {"h_pym", QStringLiteral("助记码"), 70},
                {"h_name", QStringLiteral("名称"), 120},
                {"h_xh", QStringLiteral("型号"), 80},
                {"h_color", QStringLiteral("颜色"), 60},
                {"h_chima", QStringLiteral("尺码"), 60},
                {"h_kind", QStringLiteral("类别"), 80},
                {"h_pinpai", QStringLiteral("品牌"), 70},
                {"h_jldw", QStringLiteral("基本单位"), 60},
                {"h_km", QStringLiteral("核算方法"), 70},
                {"h_gys", QStringLiteral("主供应商"), 100},
                {"h_jia_cg_can", QStringLiteral("参考进价"), 70},
                {"h_jia_ls_can", QStringLiteral("售价"), 70},
                {"h_jia_ls_zd", QStringLiteral("最低售价"), 70},
                {"h_jia_pf_can", QStringLiteral("批发价"), 70},
                {"h_jia_pf_zd", QStringLiteral("最低批发价"), 70},
                {"h_jia_hy", QStringLiteral("会员价格"), 70},
                {"kc_dj", QStringLiteral("库存单价"), 70},
                {"kc_sl", QStringLiteral("库存数量"), 70},
                {"kc_je", QStringLiteral("库存金额"), 80},
                {"h_kc_sh", QStringLiteral("库存上限"), 70},
                {"h_kc_xia", QStringLiteral("库存下限"), 70},
                {"memo", QStringLiteral("备注"), 120},
                {"bit_name", QStringLiteral("有效"), 40},
                {"autoid", QStringLiteral("autoid"), 0, false},
                {"cc_tm", QStringLiteral("复合条码"), 150},
                {"bit_sellname", QStringLiteral("不核算库存"), 70}});
    setLayoutFile(QStringLiteral("zl_hp.ini"));
    setStriped(tl::shell::sys_bit_2);
    setTitleSort(true);
    onRowDoubleClicked(QStringLiteral("Action_edit"));
    // Both datasets belong to DM_ZL, not to this window, so the setting holds for other code that
    // uses them too.
    DM_ZL->adoq_zl_hp->setReadOnly(true);
    DM_ZL->adoq_zl_hp_print->setReadOnly(true);
}

// The object names given here are keys: the popup menu, the double click and the rights table find
// the actions by them, so a renamed action must be renamed in those places too.
void Tfrm_zl_hp::buildActions() {
    actions()->add("Action_add", QStringLiteral("增加[&A]"), [this] { Action_addExecute(); });
    actions()->add("Action_del", QStringLiteral("删除[&D]"), [this] { Action_delExecute(); });
    // 修改 and 查询 would share S, 导出 and 重录 Q: 修改 and 导出 take their letters from the table
    actions()->add("Action_edit", tl::ui::lettered(QStringLiteral("修改")), [this] { Action_editExecute(); });
    addPrintActions(QStringLiteral("zl_hp.frf"));
    addExportAction();
    actions()->add("Action_select", QStringLiteral("查询[&S]"), [this] { Action_selectExecute(); });
    actions()->add("Action_chonglu", QStringLiteral("重录[&Q]"), [this] { Action_chongluExecute(); });
    addColumnLayoutAction(QStringLiteral("Tfrm_zl_hp_set"));
    actions()->add("Action_close", QStringLiteral("退出[&C]"), [this] { close(); });
    // The hidden actions are offered through the popup menu, whose list in buildBody names each of
    // them.
    actions()->addHidden("N6", QStringLiteral("列宽设置"), [this] { saveColumnWidths(); });
    actions()->addHidden("N1", QStringLiteral("条码打印"), [this] { runLabels(ReportRun::Print); });
    actions()->addHidden("N3", QStringLiteral("条码预览"), [this] { runLabels(ReportRun::Preview); });
    actions()->addHidden("N4", QStringLiteral("条码设计"), [this] { runLabels(ReportRun::Design); });
    actions()->addHidden("N_cc_print", QStringLiteral("颜色尺码打印"),
                         [this] { runSizeColourLabels(ReportRun::Print); });
    actions()->addHidden("N_cc_prieve", QStringLiteral("颜色尺码预览"),
                         [this] { runSizeColourLabels(ReportRun::Preview); });
    actions()->addHidden("N_cc_sheji", QStringLiteral("颜色尺码设计"),
                         [this] { runSizeColourLabels(ReportRun::Design); });
}

void Tfrm_zl_hp::buildFilters() {
    auto* panel = new tl::ui::FilterPanel(QStringLiteral("查询条件"), nullptr, 5);
    kind_ = panel->add(QStringLiteral("类别"), make_picker_combo(), "combox_h_kind");
    brand_ = panel->add(QStringLiteral("品牌"), make_picker_combo(), "combox_h_pinpai");
    code_ = panel->add(QStringLiteral("编号"), new QLineEdit, "edit_h_code");
    name_ = panel->add(QStringLiteral("名称"), new QLineEdit, "edit_h_name");
    rule_ = panel->add(QStringLiteral("规则"), new QComboBox, "combox_bit");
    // The items come from the same table that goods_list_query compares the chosen text with, so
    // an item shown here and its condition cannot drift apart.
    rule_->addItems(goods_rule_items());
    supplier_ = panel->add(QStringLiteral("供方"), new QLineEdit, "edit_h_gys");
    model_ = panel->add(QStringLiteral("型号"), new QLineEdit, "edit_h_xh");
    memo_ = panel->add(QStringLiteral("备注"), new QLineEdit, "edit_memo");
    valid_ = panel->add(QStringLiteral("有效"), new QComboBox, "combox_bit_en");
    // The empty first item stands for no condition; 是 and 否 are compared as text when the query is
    // built.
    valid_->addItems({QString(), QStringLiteral("是"), QStringLiteral("否")});
    addAboveGrid(panel);
}

// The category tree beside the grid, under the filters.
void Tfrm_zl_hp::buildBody() {
    tree_ = new QTreeWidget;
    tree_->setObjectName(QStringLiteral("TreeView1"));
    tree_->setHeaderHidden(true);
    // The node passed in is ignored, because categorySelected reads the tree's current item
    // itself.
    tl::shell::on_node_chosen(*tree_, this, [this](const QTreeWidgetItem&) { categorySelected(); });
    auto* split = new QSplitter(Qt::Horizontal);
    split->setObjectName(QStringLiteral("Splitter1"));
    split->addWidget(tree_);
    split->addWidget(grid());
    // The tree starts with a fifth of the width: 180 of 180 + 720 = 900.
    split->setSizes({180, 720});
    addToBody(split, 1);
    setPopupMenu(
        {"Action_add", "Action_del", "Action_edit", "Action_select", "Action_excel", "Action_print", "Action_prive",
         "Action_sheji", "Action_set", "N6", "-", "N1", "N3", "N4", "-", "N_cc_print", "N_cc_prieve", "N_cc_sheji"},
        tree_);
}

void Tfrm_zl_hp::Action_showExecute() {
    {
        // Loading makes the first node current; the query below reads every category's goods.
        const QSignalBlocker quiet(tree_);
        tl::shell::load_tree(*DM_ZL->adoq_zl_h_kind, QStringLiteral("select * from zl_h_kind order by code asc"),
                             *tree_);
    }
    // The captions are what filter() later takes apart at the first "-", so the code has to stay
    // in front in them.
    tl::shell::fill_combo(*kind_, QStringLiteral("select caption as name from zl_h_kind order by code asc"));
    tl::shell::fill_combo(*brand_, QStringLiteral("select name from zl_h_pinpai order by name asc"));
    // Comes after the lists are filled, since the query reads the filter boxes.
    Action_selectExecute();
    loadPrintTemplate();
    // Only the goods label template is loaded here; runSizeColourLabels loads its own before each
    // run. A goods template changed on disk is therefore picked up at the next Action_showExecute.
    labels_->loadFromFile(tl::os::beside_program("rep/" + kLabelTemplate));
    applyListRights();
    // The label templates are every operator's, as the list's own is.
    using tl::shell::Right;
    tl::shell::apply_rights(*actions(), {{"N1", Right::Print},
                                         {"N3", Right::Print},
                                         {"N4", Right::Design},
                                         {"N_cc_print", Right::Print},
                                         {"N_cc_prieve", Right::Print},
                                         {"N_cc_sheji", Right::Design}});
    // Runs after the rights, so a false sys_bit_fz hides the three size-colour items whatever the
    // rights gave. When it is true the loop changes nothing.
    for (const char* item : {"N_cc_print", "N_cc_prieve", "N_cc_sheji"})
        if (!tl::shell::sys_bit_fz) actions()->action(item)->setVisible(false);
}

// With "01-Cable" in the box the part before the first "-" is "01"; it is looked up in zl_h_kind
// and, if found, becomes the category code.
GoodsFilter Tfrm_zl_hp::filter() const {
    const QString kind = picked_text(*kind_);
    const QString kindCode =
        kind.contains('-') ? tl::shell::query_value(QStringLiteral("select code as zhi from zl_h_kind where code=?"),
                                                    {kind.section('-', 0, 0)})
                           : QString();
    // The values are matched to the fields by position and are all strings, so two of them swapped
    // would still compile and filter the wrong columns.
    return {kindCode,          picked_text(*brand_), code_->text(),        name_->text(),        model_->text(),
            supplier_->text(), memo_->text(),        rule_->currentText(), valid_->currentText()};
}

// The rows stay in adoq_zl_hp, which runLabels prints from. Filters edited after the last query
// therefore do not change the goods labels until the list is queried again.
void Tfrm_zl_hp::Action_selectExecute() {
    const GoodsQuery q = goods_list_query(filter());
    showRows(*DM_ZL->adoq_zl_hp, q.sql, q.params);
}

// The tree's node shows "code-name": its category and every one below it.
void Tfrm_zl_hp::categorySelected() {
    const QTreeWidgetItem* node = tree_->currentItem();
    // There is no current node when the tree is empty.
    if (!node) return;
    const QString code = node->text(0).section('-', 0, 0);
    // The choice travels through the 类别 box: the caption for the code is written there and
    // filter() reads the code back out of it. This replaces whatever category was typed before,
    // while the other filters stay in force.
    kind_->setCurrentText(
        tl::shell::query_value(QStringLiteral("select caption as zhi from zl_h_kind where code=?"), {code}));
    Action_selectExecute();
}

void Tfrm_zl_hp::Action_chongluExecute() {
    // Both calls are needed: text typed without picking an entry can leave the index at -1
    // already, and setting -1 again would not remove it.
    for (QComboBox* box : {kind_, brand_}) {
        box->setCurrentIndex(-1);
        box->clearEditText();
    }
    // Index 0 is the empty item in both boxes, so neither adds a condition.
    for (QComboBox* box : {rule_, valid_}) box->setCurrentIndex(0);
    for (QLineEdit* box : {code_, name_, supplier_, model_, memo_}) box->clear();
}

// Id 0 makes the editor start a new goods, in the category now shown in the 类别 box.
void Tfrm_zl_hp::Action_addExecute() { openEditor(0); }

void Tfrm_zl_hp::Action_editExecute() { openEditor(currentAutoid()); }

// One editor at a time: an open one comes forward on the goods it was opened for.
void Tfrm_zl_hp::openEditor(qint64 goodsId) {
    // A closing editor may not be destroyed yet, so the pointer alone is not enough: without the
    // second test the window on its way out would be brought forward instead of a new one.
    if (!frm_zl_hp_edit || frm_zl_hp_edit->isClosing())
        frm_zl_hp_edit = new Tfrm_zl_hp_edit(this, goodsId, kind_->currentText());
    tl::ui::show_form_once(frm_zl_hp_edit, this);
}

void Tfrm_zl_hp::Action_delExecute() {
    const qint64 id = currentAutoid();
    // Id 0 is no stored goods, so there is nothing to delete.
    if (id == 0) return;
    delete_goods_item(id);
    Action_selectExecute();
}

// The rows are attached on each run, before the report starts. Preview and design get this window
// passed along; printing needs none.
void Tfrm_zl_hp::runReport(tl::report::Report& report, tl::db::Dataset* rows, ReportRun run) {
    report.setMasterDataset(rows);
    switch (run) {
    case ReportRun::Print: report.print(); break;
    case ReportRun::Preview: report.showPreview(this); break;
    case ReportRun::Design: report.design(this); break;
    }
}

// 条码打印, 条码预览, 条码设计: one label per goods listed.
void Tfrm_zl_hp::runLabels(ReportRun run) { runReport(*labels_, DM_ZL->adoq_zl_hp, run); }

// 颜色尺码打印, 颜色尺码预览, 颜色尺码设计: one label per colour and size, the template read anew.
void Tfrm_zl_hp::runSizeColourLabels(ReportRun run) {
    // The rows are queried first because the report is run over adoq_zl_hp_print, whichever of the
    // three runs is asked for.
    Action_cc_tiaomaExecute();
    sizeColourLabels_->loadFromFile(tl::os::beside_program("rep/" + kSizeColourTemplate));
    runReport(*sizeColourLabels_, DM_ZL->adoq_zl_hp_print, run);
}

// Reads the filter boxes as they stand now, not the rows in the grid, so the labels can cover
// other goods than the list shows if the filters were changed since its last query.
void Tfrm_zl_hp::Action_cc_tiaomaExecute() {
    const GoodsQuery q = goods_label_query(filter());
    DM_ZL->adoq_zl_hp_print->open(q.sql, q.params);
}

}  // namespace tl::masterdata
