/*
 * Lets the operator search the goods, gather some in a second list, and hand one or several to the
 * window that asked. The tree and the filter boxes share one path: TreeView1Change puts the node's
 * category into its box and runs Action_selectExecute, which builds the conditions and opens the
 * paged result list. A double click delivers a single pick at once; ticked rows go to the chosen
 * list first and are delivered together by Action_ch_okExecute. Both lists are datasets of DM_ZL,
 * so their rows are not held by the window itself.
 */
#include "masterdata/browser/goods_browser.h"

#include "masterdata/browser/goods_lists.h"
#include "masterdata/browser/goods_picker.h"
#include "masterdata/browser/goods_quick_editor.h"
#include "masterdata/dm_zl.h"
#include "masterdata/kit/goods_rows.h"
#include "masterdata/kit/picker_combo.h"
#include "platform/db/dataset_pages.h"
#include "platform/ui/action_button.h"
#include "platform/ui/command_letters.h"
#include "platform/ui/filter_panel.h"
#include "platform/ui/first_show.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/guarded.h"
#include "shell/class_pub.h"
#include "shell/rights.h"
#include "shell/tree/node_chosen.h"
#include "shell/tree/tree_loader.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tl::masterdata {

QPointer<Tfrm_zl_hp_return> frm_zl_hp_return;

namespace {

// One layout file serves both grids, the results and the chosen goods.
const QString kLayoutFile = QStringLiteral("zl_hp_return.ini");

// The text and its values grow together: the placeholders are filled by position, so each one
// added to sql needs its value appended to params in the same step.
struct Condition {
    QString sql;
    QVariantList params;
};

// An empty text adds no condition, so a blank box does not narrow the search. "H.h_code" with "12"
// adds " and H.h_code like ?" and the value "%12%". The column name is put into the statement
// itself and must come from the code; what the operator typed travels as a parameter.
void add_like(Condition& c, const char* column, const QString& text) {
    if (text.isEmpty()) return;
    c.sql += QStringLiteral(" and %1 like ?").arg(QLatin1String(column));
    c.params << "%" + text + "%";
}

// The 是/否 boxes: "是" wants the flag set, "否" cleared, the empty item either.
void add_flag(Condition& c, const char* column, const QComboBox* box) {
    const QString choice = box->currentText();
    if (choice.isEmpty()) return;
    c.sql += QStringLiteral(" and %1=?").arg(QLatin1String(column));
    c.params << (choice == u"是" ? 1 : 0);
}

QComboBox* yes_no_box() {
    auto* box = new QComboBox;
    // The empty item has to stay first: Action_chongluExecute selects index 0 to drop the
    // condition.
    box->addItems({QString(), QStringLiteral("是"), QStringLiteral("否")});
    return box;
}

// The result list, read a page at a time as it is shown.
tl::db::DatasetPages& result_pages() {
    tl::db::Dataset& list = *DM_ZL->adoq_zl_hp_return;
    // A pager already attached to the dataset is used again, so that scrolling and sorting read on
    // from the query that Action_selectExecute opened.
    if (tl::db::DatasetPages* pages = tl::db::DatasetPages::of(list)) return *pages;
    return *new tl::db::DatasetPages(list, kGoodsListPage);
}

// The code of a category caption ("1001-食品"): the text before its first "-"; a text
// without one names no category.
QString category_code(const QString& caption) {
    const qsizetype dash = caption.indexOf(u'-');
    // "1001-食品" has its dash at 4 and gives "1001"; "-食品" has it at 0 and gives an empty code, as
    // does a text without a dash, where indexOf returns -1.
    return dash > 0 ? caption.left(dash) : QString();
}

}  // namespace

Tfrm_zl_hp_return::Tfrm_zl_hp_return(QWidget* owner)
    : MasterListWindow(owner, QStringLiteral("frm_zl_hp_return"), QStringLiteral("货品信息"), {980, 640}),
      tree_(new QTreeWidget),
      chosen_(new tl::ui::DataGrid) {
    tl::ui::on_first_show(this, [this] { Action_showExecute(); });
    // The actions are made before setPopupMenu below, which refers to them by name.
    buildActions();
    setColumns(goods_columns());
    setLayoutFile(kLayoutFile);
    setTitleSort(true);
    grid()->setStriping(tl::ui::Striping::CellColour);
    layOut();
    setPopupMenu({"Action_add", "Action_del", "Action_edit", "-", "Action_select", "Action_excel", "Action_print",
                  "Action_prive", "Action_sheji", "-", "Action_set"});
    // The tick column takes clicks; a double click anywhere else is a pick.
    connect(grid(), &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& at) {
        if (!grid()->column(at.column()).checkBox) tl::ui::run_guarded([this] { DBGridEh1DblClick(); });
    });
    tl::shell::on_node_chosen(*tree_, this, [this](const QTreeWidgetItem&) { TreeView1Change(); });
    // The list reads on when the operator reaches its last row read, and reads every row
    // after a title sort (which has just sorted the rows read), so that all are in order.
    QScrollBar* bar = grid()->verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, [bar](int value) {
        // Below the maximum there are still read rows to scroll to, so nothing is fetched yet.
        if (value < bar->maximum() || !result_pages().hasMore()) return;
        tl::ui::run_guarded([] { result_pages().readMore(); });
        // The added rows raise the maximum; putting the old value back keeps the view where it
        // was, with the new rows below it.
        bar->setValue(value);
    });
    connect(grid()->horizontalHeader(), &QHeaderView::sectionClicked, this,
            tl::ui::guarded([] { result_pages().readAll(); }));
}

void Tfrm_zl_hp_return::buildActions() {
    tl::ui::ActionBar& bar = *actions();
    addPrintActions(QStringLiteral("zl_hp.frf"), tl::ui::lettered(QStringLiteral("打印")));
    addExportAction();
    bar.add("Action_select", QStringLiteral("查询[&S]"), [this] { Action_selectExecute(); });
    bar.add("Action_chonglu", QStringLiteral("重录[&Q]"), [this] { Action_chongluExecute(); });
    addColumnLayoutAction(QStringLiteral("Tfrm_zl_hp_return_set"));
    // The button is found through its action, so this has to follow addColumnLayoutAction.
    bar.widgetForAction(bar.action("Action_set"))->setObjectName(QStringLiteral("ToolButton1"));
    bar.add("Action_close", QStringLiteral("退出[&C]"), [this] { close(); });
    // These three are not shown on the bar but are reached through the popup menu; their rights
    // come from the goods list's window, not from this one.
    bar.addHidden("Action_add", QStringLiteral("增加"), [this] { Action_addExecute(); });
    bar.addHidden("Action_del", QStringLiteral("删除"), [this] { Action_delExecute(); });
    bar.addHidden("Action_edit", QStringLiteral("修改"), [this] { Action_editExecute(); });
}

QWidget* Tfrm_zl_hp_return::buildFilters() {
    auto* panel = new tl::ui::FilterPanel(QStringLiteral("查询条件"), nullptr, 3);
    panel->setObjectName(QStringLiteral("GroupBox1"));
    kind_ = panel->add(QStringLiteral("类别"), make_picker_combo(), "combox_h_kind");
    brand_ = panel->add(QStringLiteral("品牌"), make_picker_combo(), "combox_h_pinpai");
    code_ = panel->add(QStringLiteral("编号"), new QLineEdit, "edit_h_code");
    name_ = panel->add(QStringLiteral("名称"), new QLineEdit, "edit_h_name");
    // The query compares this box with H.bit_sell, so 是 asks for goods whose bit_sell is 1.
    notStocked_ = panel->add(QStringLiteral("非库存"), yes_no_box(), "combox_bit_sell");
    supplier_ = panel->add(QStringLiteral("供方"), new QLineEdit, "edit_h_gys");
    model_ = panel->add(QStringLiteral("型号"), new QLineEdit, "edit_h_xh");
    memo_ = panel->add(QStringLiteral("备注"), new QLineEdit, "edit_memo");
    enabled_ = panel->add(QStringLiteral("有效"), yes_no_box(), "combox_bit_en");
    return panel;
}

QWidget* Tfrm_zl_hp_return::buildChosenList() {
    auto* group = new QGroupBox(QStringLiteral("选择后货品"));
    group->setObjectName(QStringLiteral("GroupBox2"));
    auto* choose = tl::ui::action_button({}, "btn_ch_xuan", group, [this] { Action_ch_xuanExecute(); });
    choose->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    choose->setToolTip(QStringLiteral("选择"));
    auto* remove = tl::ui::action_button({}, "btn_ch_fan", group, [this] { Action_ch_fanExecute(); });
    remove->setIcon(style()->standardIcon(QStyle::SP_DialogDiscardButton));
    remove->setToolTip(QStringLiteral("移除"));
    auto* ok = tl::ui::action_button(QStringLiteral("确定"), "btn_ch_ok", group, [this] { Action_ch_okExecute(); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(choose);
    buttons->addWidget(remove);
    buttons->addStretch();
    buttons->addWidget(ok);
    chosen_->setObjectName(QStringLiteral("DBGridEh2"));
    chosen_->setColumns(goods_columns());
    chosen_->setStriping(tl::ui::Striping::CellColour);
    auto* layout = new QVBoxLayout(group);
    layout->addLayout(buttons);
    layout->addWidget(chosen_);
    return group;
}

// The tree on the left; the filters, the results and the chosen list on the right.
void Tfrm_zl_hp_return::layOut() {
    tree_->setObjectName(QStringLiteral("TreeView1"));
    tree_->setHeaderHidden(true);
    auto* right = new QSplitter(Qt::Vertical);
    right->setObjectName(QStringLiteral("Splitter2"));
    auto* results = new QWidget;
    results->setObjectName(QStringLiteral("Panel1"));
    auto* resultsLayout = new QVBoxLayout(results);
    resultsLayout->setContentsMargins(0, 0, 0, 0);
    resultsLayout->addWidget(buildFilters());
    resultsLayout->addWidget(grid(), 1);  // out of the body, into the splitter
    right->addWidget(results);
    right->addWidget(buildChosenList());
    // Extra height is shared 3 to 2 between the results and the chosen goods.
    right->setStretchFactor(0, 3);
    right->setStretchFactor(1, 2);
    auto* split = new QSplitter(Qt::Horizontal);
    split->setObjectName(QStringLiteral("Splitter1"));
    split->addWidget(tree_);
    split->addWidget(right);
    // The tree has no stretch of its own, so a wider window gives the added width to the right
    // side.
    split->setStretchFactor(1, 1);
    split->setSizes({180, 800});
    addToBody(split, 1);
}

void Tfrm_zl_hp_return::closeEvent(QCloseEvent* event) {
    MasterListWindow::closeEvent(event);
    // The base class decides first: if it turns the close down, the window stays and the chosen
    // goods must stay with it.
    if (event->isAccepted()) DM_ZL->adoq_zl_hp_return_ok->close();
}

void Tfrm_zl_hp_return::Action_showExecute() {
    {
        // Loading selects the first node; the query below reads the goods once.
        const QSignalBlocker quiet(tree_);
        tl::shell::load_tree(*DM_ZL->adoq_zl_h_kind, QStringLiteral("select * from zl_h_kind order by code asc"),
                             *tree_);
    }
    tl::shell::fill_combo(*kind_, QStringLiteral("select caption as name from zl_h_kind order by code asc"));
    tl::shell::fill_combo(*brand_, QStringLiteral("select name from zl_h_pinpai order by name asc"));
    // The combos are filled before this first query, which reads their texts as conditions.
    Action_selectExecute();
    loadPrintTemplate();
    Action_qx_caozuoExecute();
    Action_ch_selectExecute();
}

void Tfrm_zl_hp_return::Action_selectExecute() {
    Condition c;
    // The box holds a caption while the goods are matched by the start of the category code:
    // "1001-食品" becomes "1001%", which also takes in categories whose longer codes begin with
    // 1001. A text without a code adds no condition, so the goods of each category are listed.
    const QString code = category_code(picked_text(*kind_));
    if (!code.isEmpty()) {
        c.sql += QStringLiteral(" and L.code like ?");
        c.params << code + "%";
    }
    add_like(c, "P.name", picked_text(*brand_));
    add_like(c, "H.h_code", code_->text());
    add_like(c, "H.h_name", name_->text());
    add_like(c, "H.h_xh", model_->text());
    add_like(c, "G.k_name", supplier_->text());
    add_like(c, "H.memo", memo_->text());
    add_flag(c, "H.bit_sell", notStocked_);
    add_flag(c, "H.bit_en", enabled_);
    grid()->setDataset(DM_ZL->adoq_zl_hp_return);
    // Each condition begins with " and ", so kGoodsListSql must end inside a where clause, and the
    // order can only follow the last condition.
    result_pages().open(kGoodsListSql + c.sql + kGoodsListOrder, c.params);
    tl::ui::apply_grid_layout(*grid(), tl::ui::layout_path(kLayoutFile));
}

void Tfrm_zl_hp_return::Action_chongluExecute() {
    for (QComboBox* box : {kind_, brand_}) {
        box->setCurrentIndex(-1);
        // An editable combo may hold typed text while its index is already -1; setCurrentIndex
        // then changes nothing, and the text has to be cleared separately.
        box->clearEditText();
    }
    for (QLineEdit* edit : {code_, name_, supplier_, model_, memo_}) edit->clear();
    // Index 0 is the empty item, which asks for neither state. No query is run here: the list
    // keeps its rows until the next 查询.
    for (QComboBox* box : {notStocked_, enabled_}) box->setCurrentIndex(0);
}

void Tfrm_zl_hp_return::Action_ch_selectExecute() {
    chosen_->setDataset(DM_ZL->adoq_zl_hp_return_ok);
    // The condition 1=2 is never true, so the dataset opens with the goods columns and no rows,
    // ready to take the ticked ones.
    DM_ZL->adoq_zl_hp_return_ok->open(kGoodsListSql + QStringLiteral(" and 1=2"));
    applyChosenLayout();
}

void Tfrm_zl_hp_return::applyChosenLayout() {
    const QString path = tl::ui::layout_path(kLayoutFile);
    // Without a saved layout the chosen grid keeps the columns set in buildChosenList.
    if (QFileInfo(path).isFile()) tl::ui::apply_grid_layout(*chosen_, path);
}

void Tfrm_zl_hp_return::Action_ch_xuanExecute() {
    choose_ticked(*DM_ZL->adoq_zl_hp_return, *DM_ZL->adoq_zl_hp_return_ok);
}

void Tfrm_zl_hp_return::Action_ch_fanExecute() { remove_ticked(*DM_ZL->adoq_zl_hp_return_ok); }

void Tfrm_zl_hp_return::Action_ch_okExecute() {
    tl::db::Dataset& chosen = *DM_ZL->adoq_zl_hp_return_ok;
    if (!chosen.isOpen()) return;
    // Posting first brings a cell still being edited into its row before the goods are handed
    // over; the cursor then goes back to the first row.
    chosen.post();
    chosen.first();
    // The window closes only when the pick was delivered; otherwise it stays open with the chosen
    // goods in place.
    if (deliver_goods_pick(caller_label, GoodsPick::Multi)) close();
}

void Tfrm_zl_hp_return::DBGridEh1DblClick() {
    if (deliver_goods_pick(caller_label, GoodsPick::Single)) close();
}

void Tfrm_zl_hp_return::Action_addExecute() { open_goods_quick_editor(this, 0); }

void Tfrm_zl_hp_return::Action_editExecute() { open_goods_quick_editor(this, currentAutoid()); }

void Tfrm_zl_hp_return::Action_delExecute() {
    const qint64 id = currentAutoid();
    // Without a current row there is nothing to delete, and the list is not read again.
    if (id == 0) return;
    delete_goods_item(id);
    // The list is read again under the conditions now in the filter boxes, which may differ from
    // those of the last query.
    Action_selectExecute();
}

void Tfrm_zl_hp_return::Action_qx_caozuoExecute() {
    using tl::shell::Right;
    // These commands follow the rights of this window itself, in contrast to the three below,
    // which name another window.
    tl::shell::apply_rights(*actions(), {{"Action_select", Right::Select},
                                         {"Action_excel", Right::Excel},
                                         {"Action_print", Right::Print},
                                         {"Action_sheji", Right::Design},
                                         {"Action_set", Right::ColumnSet}});
    // Adding, changing and deleting goods here is the goods list's work, under its right.
    tl::shell::apply_window_right(
        *actions(), {{"Action_add", Right::Add}, {"Action_edit", Right::Edit}, {"Action_del", Right::Delete}},
        QStringLiteral("Tfrm_zl_hp"));
}

void Tfrm_zl_hp_return::TreeView1Change() {
    const QTreeWidgetItem* node = tree_->currentItem();
    if (!node) return;
    const QString code = category_code(node->text(0));
    // The box gets the caption stored for the code, and Action_selectExecute takes the code out of
    // it again. When the lookup finds nothing the box is emptied, and the category no longer
    // narrows the list; the other filters still apply.
    kind_->setEditText(
        tl::shell::query_value(QStringLiteral("select caption as zhi from zl_h_kind where code=?"), {code}));
    Action_selectExecute();
}

}  // namespace tl::masterdata
