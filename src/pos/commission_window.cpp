/*
 * Shows goods with their stock and lets the operator type commission parameters into the grid. The
 * constructor only creates the controls; the tree, the lists and the first rows load when the
 * window is first shown. A tree choice becomes text in the category box, so Action_selectExecute()
 * reads its filters from the boxes alone and opens the result in the shared adoq_gz_set dataset.
 * The report is bound to that same dataset, and its writer, set in TDM_GZ, stores a changed row.
 * Column list, query and writer must therefore agree on the field names.
 */
#include "pos/commission_window.h"

#include "docservices/column_layout_dialog.h"
#include "docservices/column_layout_registry.h"
#include "masterdata/dm_zl.h"
#include "masterdata/kit/picker_combo.h"
#include "platform/db/dataset.h"
#include "platform/os/program_dir.h"
#include "platform/report/report.h"
#include "platform/ui/filter_panel.h"
#include "platform/ui/first_show.h"
#include "platform/xlsx/grid_export.h"
#include "shell/class_pub.h"
#include "shell/contexts.h"
#include "shell/data_modules.h"
#include "shell/report_functions.h"
#include "shell/rights.h"
#include "shell/tree/node_chosen.h"
#include "shell/tree/tree_loader.h"
#include "shell/window_openers.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QSplitter>
#include <QTreeWidget>

namespace tl::pos {

// A QPointer turns null by itself when the window is destroyed, so the layout callback at the end
// gets null and not a dangling pointer.
QPointer<Tfrm_gz_set> frm_gz_set;

namespace {

tl::db::Dataset& goods_rows() {
    return tl::shell::module_dataset(QStringLiteral("DM_GZ"), QStringLiteral("adoq_gz_set"));
}

// The category code a caption begins with ("01-食品" → "01"); none without a "-".
QString category_code(const QString& text) {
    const int dash = text.indexOf(u'-');
    return dash < 0 ? QString() : text.left(dash);
}

// The empty first entry means no filter. Action_selectExecute() compares the text with 是, so
// rewording that entry here alone would make a yes filter for 0.
QComboBox* choice_box() {
    auto* box = new QComboBox;
    box->addItems({QString(), QStringLiteral("是"), QStringLiteral("否")});
    return box;
}

// The goods columns, read-only, then the six commission parameters, which the operator
// types (when the role may edit).
QVector<tl::ui::GridColumn> goods_columns() {
    QVector<tl::ui::GridColumn> columns = {
        {"h_code", QStringLiteral("货品编码"), 100},      {"h_name", QStringLiteral("货品名称"), 140},
        {"h_xh", QStringLiteral("规格型号"), 90},         {"h_jia_cg_can", QStringLiteral("参考进价"), 70},
        {"h_jia_ls_can", QStringLiteral("参考售价"), 70}, {"h_jia_ls_zd", QStringLiteral("最低售价"), 70},
        {"kc_dj", QStringLiteral("库存单价"), 70},        {"kc_sl", QStringLiteral("库存数量"), 70},
        {"kc_je", QStringLiteral("库存金额"), 80}};
    // Runs while the list holds only the goods columns; moved below the next loop it would lock
    // the commission columns for every role.
    for (tl::ui::GridColumn& c : columns) c.readOnly = true;
    const bool mayEdit = tl::shell::granted(tl::shell::Right::Edit);
    // These names must also stand in the select list of Action_selectExecute() and in
    // kCommissionColumns of the data module, which decides what a changed row writes.
    for (auto [field, title] : {std::pair{"gz_lr_bv", "利润提成比率"},
                                {"gz_sl_tc", "数量提成"},
                                {"gz_jg_base", "价格基数"},
                                {"gz_jg_bv", "价格提成比率"},
                                {"gz_jg_g_bv", "高于基数比率"},
                                {"gz_jg_d_bv", "低于基数比率"}}) {
        tl::ui::GridColumn c{QString::fromLatin1(field), QString::fromUtf8(title), 90};
        c.readOnly = !mayEdit;
        columns << c;
    }
    return columns;
}

}  // namespace

Tfrm_gz_set::Tfrm_gz_set(QWidget* owner)
    : ListWindow(owner, QStringLiteral("frm_gz_set"), QStringLiteral("工资设置"), {980, 600}),
      tree_(new QTreeWidget),
      report_(new tl::report::Report(this)) {
    // Only registers the loading: it runs at the first show, when the rest of this constructor has
    // made the controls it fills.
    tl::ui::on_first_show(this, [this] { Action_showExecute(); });
    report_->setObjectName(QStringLiteral("frReport1"));
    buildActions();
    addAboveGrid(buildFilters());
    tree_->setObjectName(QStringLiteral("TreeView1"));
    tree_->setHeaderHidden(true);
    tl::shell::on_node_chosen(*tree_, this, [this](const QTreeWidgetItem&) { TreeView1Change(); });
    auto* split = new QSplitter;
    split->addWidget(tree_);
    split->addWidget(grid());
    split->setStretchFactor(1, 1);
    addToBody(split, 1);
    setColumns(goods_columns());
    setStriped(tl::shell::sys_bit_2);
    setTitleSort(true);
    setEnterMovesColumn(true);
    // The writer stores changes to existing goods and ignores other row changes, so Enter must not
    // start a new row.
    grid()->setEnterAppendsRow(false);
    setLayoutFile(QStringLiteral("gz_set.ini"));
}

QWidget* Tfrm_gz_set::buildFilters() {
    auto* panel = new tl::ui::FilterPanel(QStringLiteral("过滤条件"));
    category_ = panel->add(QStringLiteral("类别"), tl::masterdata::make_picker_combo(), "combox_h_kind");
    nonStock_ = panel->add(QStringLiteral("非库存"), choice_box(), "combox_bit_sell");
    brand_ = panel->add(QStringLiteral("品牌"), tl::masterdata::make_picker_combo(), "combox_h_pinpai");
    supplier_ = panel->add(QStringLiteral("供方"), new QLineEdit, "Edit_h_gys");
    code_ = panel->add(QStringLiteral("编号"), new QLineEdit, "Edit_h_code");
    model_ = panel->add(QStringLiteral("型号"), new QLineEdit, "Edit_h_xh");
    name_ = panel->add(QStringLiteral("名称"), new QLineEdit, "Edit_h_name");
    memo_ = panel->add(QStringLiteral("备注"), new QLineEdit, "Edit_memo");
    enabled_ = panel->add(QStringLiteral("有效"), choice_box(), "combox_bit_en");
    return panel;
}

void Tfrm_gz_set::buildActions() {
    tl::ui::ActionBar* bar = actions();
    bar->addButton("tb_select", "Action_select", QStringLiteral("查询[&S]"), [this] { Action_selectExecute(); });
    bar->addButton("tb_chonglu", "Action_chonglu", QStringLiteral("重录[&Q]"), [this] { Action_chongluExecute(); });
    bar->addButton("tb_print", "Action_print", QStringLiteral("打印[&L]"), [this] { goodsReport().print(); });
    bar->addHidden("Action_prive", QStringLiteral("预览"), [this] { goodsReport().showPreview(this); });
    bar->addHidden("Action_sheji", QStringLiteral("设计"), [this] { goodsReport().design(this); });
    bar->addButton("tb_excel", "Action_excel", QStringLiteral("导出[&E]"),
                   [this] { tl::xlsx::export_grids_eh_to_excel({grid()}); });
    bar->addButton("tb_colset", "Action_set", QStringLiteral("列设置"),
                   [this] { tl::docservices::open_column_layout_dialog(QStringLiteral("Tfrm_gz_set_set"), this); });
    bar->addHidden("N1", QStringLiteral("保存列宽"), [this] { saveColumnWidths(); });
    bar->addButton("tb_close", "Action_close", QStringLiteral("退出[&C]"), [this] { close(); });
    // The entries are named by the actions added above; preview, design and saving the widths were
    // added hidden and are offered here.
    tl::ui::popup_on_right_click(grid(), bar->menu(this, QStringLiteral("PopupMenu1"),
                                                   {"Action_select", "Action_print", "Action_prive", "Action_sheji",
                                                    "Action_excel", "Action_set", "N1"}));
}

void Tfrm_gz_set::Action_showExecute() {
    {
        // Keeps the tree's signals from reaching TreeView1Change() while nodes are loaded, which
        // would start a query before the lists are filled. The block ends first, so later choices
        // by the operator are heard.
        const QSignalBlocker quiet(tree_);
        tl::shell::load_tree(*tl::masterdata::DM_ZL->adoq_zl_h_kind,
                             QStringLiteral("select * from zl_h_kind  order by code asc"), *tree_);
    }
    tl::shell::fill_combo(*category_, QStringLiteral("select caption as name from zl_h_kind order by code asc "));
    tl::shell::fill_combo(*brand_, QStringLiteral("select  name from zl_h_pinpai order by name asc "));
    Action_selectExecute();
    report_->loadFromFile(tl::os::beside_program(QStringLiteral("rep/gz_set.frf")));
    applyRights();
}

void Tfrm_gz_set::applyRights() {
    using tl::shell::Right;
    tl::shell::apply_rights(*actions(), {{"Action_select", Right::Select},
                                         {"Action_excel", Right::Excel},
                                         {"Action_print", Right::Print},
                                         {"Action_sheji", Right::Design},
                                         {"Action_set", Right::ColumnSet}});
}

void Tfrm_gz_set::TreeView1Change() {
    if (!tree_->currentItem()) return;
    // A node "01-食品" gives the code 01, whose caption is looked up and put in the box. The query
    // then takes the code out of the box's text again.
    category_->setCurrentText(
        tl::shell::query_value(QStringLiteral("select caption as zhi from zl_h_kind where code=?"),
                               {category_code(tree_->currentItem()->text(0))}));
    Action_selectExecute();
}

void Tfrm_gz_set::Action_selectExecute() {
    // Stock is summed per goods before the join, so each goods keeps one row; 50 in value over 4
    // pieces gives kc_dj 12.5, and missing or zero stock gives 0 without a division. H.autoid is
    // no grid column, but the writer needs it to name the row. "where 1=1" lets each filter simply
    // append " and ...".
    QString sql = QStringLiteral(
        "select H.autoid, H.h_code, H.h_name, H.h_xh, H.h_jia_cg_can, H.h_jia_ls_can, H.h_jia_ls_zd,"
        " case when KC.kc_sl <> 0 then KC.kc_je * 1.0 / KC.kc_sl else 0 end kc_dj,"
        " coalesce(KC.kc_sl, 0) kc_sl, coalesce(KC.kc_je, 0) kc_je,"
        " H.gz_lr_bv, H.gz_sl_tc, H.gz_jg_base, H.gz_jg_bv, H.gz_jg_g_bv, H.gz_jg_d_bv"
        " from zl_hp H join zl_h_kind L on H.h_kindid = L.autoid join zl_h_pinpai P on H.h_pid = P.autoid"
        " left join zl_qy_gys G on H.h_gid = G.autoid"
        // the stock as it stands, over every warehouse and attribute
        " left join (select hid, sum(kc_sl) kc_sl, sum(kc_je) kc_je from vjxc_kucun_zhu group by hid) KC"
        " on KC.hid = H.autoid where 1=1");
    QVariantList params;
    const QString code = category_code(tl::masterdata::picked_text(*category_));
    // Matches by prefix, so choosing 01 also keeps goods under codes such as 0102. Text without a
    // dash yields no code and no category filter.
    if (!code.isEmpty()) {
        sql += QStringLiteral(" and L.code like ?");
        params << code + u'%';
    }
    const std::pair<const char*, QString> texts[] = {{"P.name", tl::masterdata::picked_text(*brand_)},
                                                     {"H.h_code", code_->text()},
                                                     {"H.h_name", name_->text()},
                                                     {"H.h_xh", model_->text()},
                                                     {"G.k_name", supplier_->text()},
                                                     {"H.memo", memo_->text()}};
    // Empty boxes add nothing. Otherwise "茶" in the name box adds "H.h_name like ?" with the value
    // "%茶%". Each value is appended together with its placeholder, because they are matched by
    // position.
    for (const auto& [column, text] : texts) {
        if (text.isEmpty()) continue;
        sql += QStringLiteral(" and %1 like ?").arg(QLatin1String(column));
        params << u'%' + text + u'%';
    }
    // An empty choice adds no condition; 是 asks for 1 and 否 for 0.
    for (const auto& [column, box] : {std::pair{"H.bit_sell", nonStock_}, {"H.bit_en", enabled_}}) {
        if (box->currentText().isEmpty()) continue;
        sql += QStringLiteral(" and %1 = ?").arg(QLatin1String(column));
        params << (box->currentText() == QStringLiteral("是") ? 1 : 0);
    }
    showRows(goods_rows(), sql + QStringLiteral(" order by H.h_code"), params);
}

void Tfrm_gz_set::Action_chongluExecute() {
    // Index -1 leaves a box with no text, which the query reads as no filter. The query is not run
    // here, so the grid keeps its rows until the next one.
    for (QComboBox* box : {category_, nonStock_, brand_, enabled_}) box->setCurrentIndex(-1);
    for (QLineEdit* box : {supplier_, code_, model_, name_, memo_}) box->clear();
}

tl::report::Report& Tfrm_gz_set::goodsReport() {
    // Dataset and signed-in variables are set again at each call, so print, preview and design all
    // start from the current ones.
    report_->setMasterDataset(&goods_rows());
    tl::shell::set_signed_in_variables(*report_);
    return *report_;
}

void register_commission_window() {
    tl::shell::register_window("Tfrm_gz_set", frm_gz_set);
    tl::docservices::register_layout_owner("Tfrm_gz_set", [] { return frm_gz_set.data(); });
}

}  // namespace tl::pos
