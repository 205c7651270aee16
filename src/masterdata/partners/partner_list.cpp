/*
 * Lists the partners of one side and narrows them by a class tree and a row of filters. The query
 * is put together in two parts: selectSql gives the fixed select and joins, and condition adds the
 * filter clauses with their bound values. The class picker is the single place that holds the
 * chosen class; a choice in the tree is copied into it before the query runs. Adding and editing
 * go through the side's one editor window, which in turn calls Action_selectExecute here after a
 * save.
 */
#include "masterdata/partners/partner_list.h"

#include "masterdata/kit/master_rows.h"
#include "masterdata/kit/picker_combo.h"
#include "masterdata/partners/partner_editor.h"
#include "masterdata/partners/pickers.h"
#include "platform/db/dataset.h"
#include "platform/ui/command_letters.h"
#include "platform/ui/enter_focus.h"
#include "platform/ui/filter_panel.h"
#include "platform/ui/first_show.h"
#include "shell/class_pub.h"
#include "shell/contexts.h"
#include "shell/dm.h"
#include "shell/tree/node_chosen.h"
#include "shell/tree/tree_loader.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTreeWidget>

namespace tl::masterdata {

QPointer<Tfrm_zl_qy_gys> frm_zl_qy_gys;
QPointer<Tfrm_zl_qy_kehu> frm_zl_qy_kehu;

namespace {

// The first entry of each column is a field name in the result of selectSql, including the aliases
// qyname and bit_name. A column added here needs its field there too, and the members part must
// match in both.
QVector<tl::ui::GridColumn> partner_columns(bool members) {
    QVector<tl::ui::GridColumn> columns{
        {"K_code", QStringLiteral("编码"), 80},       {"K_name", QStringLiteral("名称"), 160},
        {"qyname", QStringLiteral("类别"), 90},       {"K_lxr", QStringLiteral("联系人"), 70},
        {"K_tel", QStringLiteral("电话"), 100},       {"K_shouji", QStringLiteral("手机"), 100},
        {"K_dizhi", QStringLiteral("地址"), 160},     {"K_bank", QStringLiteral("开户银行"), 120},
        {"K_bankNo", QStringLiteral("银行账户"), 130}, {"K_taxno", QStringLiteral("税号"), 130},
        {"memo", QStringLiteral("备注"), 120},        {"bit_name", QStringLiteral("是否有效"), 60}};
    if (members) {
        columns << tl::ui::GridColumn{"h_code", QStringLiteral("会员卡号"), 100}
                << tl::ui::GridColumn{"h_kind", QStringLiteral("会员类型"), 70}
                << tl::ui::GridColumn{"h_sfz", QStringLiteral("身份帐号"), 140}
                << tl::ui::GridColumn{"h_begrq", QStringLiteral("有效日期"), 90}
                << tl::ui::GridColumn{"h_endrq", QStringLiteral("截止日期"), 90}
                << tl::ui::GridColumn{"h_brith", QStringLiteral("会员生日"), 90}
                << tl::ui::GridColumn{"xyd_je", QStringLiteral("信誉度"), 80};
    }
    return columns;
}

}  // namespace

PartnerListWindow::PartnerListWindow(QWidget* owner, const PartnerKind& kind)
    : MasterListWindow(owner, kind.listName(), kind.listCaption, kind.listSize), kind_(kind), tree_(new QTreeWidget),
      classes_(new tl::db::Dataset(tl::shell::DM->adoc_main, this)) {
    // The queries wait for the first show, by which time the constructor has built the tree,
    // picker and filter boxes that Action_showExecute works on.
    tl::ui::on_first_show(this, [this] { Action_showExecute(); });
    buildActions();
    buildFilters();
    buildTree();
    setColumns(partner_columns(kind.members));
    // sys_bit_2 is read once, here, so a change to it shows only in a list window opened
    // afterwards.
    const bool striped = kind.alwaysStriped || tl::shell::sys_bit_2;
    grid()->setStriping(striped ? tl::ui::Striping::CellColour : tl::ui::Striping::None);
    setTitleSort(true);
    setLayoutFile(kind.layoutFile());
    onRowDoubleClicked(QStringLiteral("Action_edit"));
    setPopupMenu({"Action_add", "Action_edit", "Action_del", "-", "Action_select", "Action_chonglu", "-",
                  "Action_print", "Action_prive", "Action_sheji", "Action_excel", "-", "Action_set", "N1"},
                 tree_);
    kind.rows()->setReadOnly(true);
}

// The popup menu and the double click refer to these actions by their name strings, so a renamed
// action must be renamed there as well.
void PartnerListWindow::buildActions() {
    tl::ui::ActionBar& bar = *actions();
    bar.add("Action_select", QStringLiteral("查询[&S]"), [this] { Action_selectExecute(); });
    bar.add("Action_chonglu", QStringLiteral("重录[&Q]"), [this] { Action_chongluExecute(); });
    bar.add("Action_add", QStringLiteral("增加[&A]"), [this] { Action_addExecute(); });
    bar.add("Action_edit", tl::ui::lettered(QStringLiteral("修改")), [this] { Action_editExecute(); });
    bar.add("Action_del", QStringLiteral("删除[&D]"), [this] { Action_delExecute(); });
    addPrintActions(kind_.templateFile());
    addExportAction();
    addColumnLayoutAction(kind_.layoutDialog());
    addSaveWidthsAction();
    bar.add("Action_close", QStringLiteral("退出[&C]"), [this] { close(); });
}

void PartnerListWindow::buildFilters() {
    auto* panel = new tl::ui::FilterPanel(QStringLiteral("查询条件"));
    class_ = panel->add(QStringLiteral("类别："), make_picker_combo(), "combox_qyid");
    code_ = panel->add(kind_.codeFilterLabel, new QLineEdit, "edit_k_code");
    name_ = panel->add(QStringLiteral("名称："), new QLineEdit, "edit_k_name");
    contact_ = panel->add(QStringLiteral("联系人："), new QLineEdit, "edit_k_lxr");
    phone_ = panel->add(QStringLiteral("电话："), new QLineEdit, "Edit_k_tel");
    memo_ = panel->add(QStringLiteral("备注："), new QLineEdit, "edit_memo");
    enabled_ = panel->add(QStringLiteral("有效："), new QComboBox, "combox_bit_en");
    // The blank first entry means no restriction. Action_chongluExecute relies on it being index
    // 0, and condition compares the other two by their text.
    enabled_->addItems({QString(), QStringLiteral("是"), QStringLiteral("否")});
    tl::ui::EnterMovesFocus::install(panel);
    addAboveGrid(panel);
}

// The tree stands left of the rows; choosing a class, by click or by keys, lists its
// partners.
void PartnerListWindow::buildTree() {
    tl::shell::on_node_chosen(*tree_, this, [this](const QTreeWidgetItem& node) { TreeView1Change(node); });
    addTreeBesideGrid(tree_, 170, kind_.listSize.width());
}

// The first class is selected yet not chosen: the list starts with every partner of the side.
void PartnerListWindow::Action_showExecute() {
    {
        // The blocker lives only in this inner block: the tree is silent while it is loaded and
        // signals again before the query. Without it, the selection made by loading could reach
        // TreeView1Change and narrow the list to that class.
        const QSignalBlocker quiet(tree_);
        tl::shell::load_tree(*classes_,
                             "select * from zl_qy where bit_gys=" + QString::number(kind_.bitGys) + " order by code asc",
                             *tree_);
    }
    tl::shell::fill_combo(*class_, kind_.classCaptionsSql());
    Action_selectExecute();
    loadPrintTemplate();
    applyListRights();
}

// The text ends inside the where clause, so conditions can be appended as " and ...". Both joins
// are inner: a partner whose qyid or bit_en has no matching row is not listed.
QString PartnerListWindow::selectSql() const {
    QString sql = QStringLiteral(
        "select K.autoid,K.qyid,K.caption,K.K_code,K.K_name,K.K_lxr,K.K_tel,K.K_shouji,K.K_dizhi,K.K_bank,"
        "K.K_bankNo,K.K_taxno,K.memo,K.wid,K.qc_rq,K.qc_je,K.bit_en,K.kmid,K.kmid_yf,QY.name qyname,EN.bit_name");
    if (kind_.members) sql += QStringLiteral(",K.h_code,K.h_sfz,K.h_begrq,K.h_endrq,K.h_kind,K.h_brith,K.xyd_je");
    return sql + " from " + kind_.table +
           " K,zl_qy QY,czl_bit_en EN where K.qyid=QY.autoid and K.bit_en=EN.bit_en and QY.bit_gys=" +
           QString::number(kind_.bitGys);
}

// The class (its code up to the first "-") selects it and every class below it; each
// text filter keeps the rows with the text in one of its columns.
PartnerListWindow::Condition PartnerListWindow::condition() const {
    // Values are bound by position, so each "?" added to the sql needs its parameter appended in
    // the same order.
    Condition c;
    const QString classText = picked_text(*class_);
    // A caption such as "01-Local" gives the pattern "01%", which matches the codes 01 and 0102.
    // Text without a "-", the empty picker included, adds no class condition.
    if (classText.contains('-')) {
        c.sql += QStringLiteral(" and QY.code like ?");
        c.params << classText.section('-', 0, 0) + "%";
    }
    const std::pair<const QLineEdit*, QStringList> texts[] = {
        {code_, kind_.codeFilterColumns},
        {name_, {QStringLiteral("K.k_name")}},
        {contact_, {QStringLiteral("K.k_lxr")}},
        {phone_, {QStringLiteral("K.k_tel"), QStringLiteral("K.k_shouji")}},
        {memo_, {QStringLiteral("K.memo")}}};
    // Typing 138 in the phone box adds " and (K.k_tel like ? or K.k_shouji like ?)" and binds
    // "%138%" twice. The brackets are needed because "and" binds tighter than "or"; without them a
    // match on the mobile number would bypass the other conditions. Boxes are not trimmed, so a
    // single space counts as text.
    for (const auto& [box, columns] : texts) {
        if (box->text().isEmpty()) continue;
        QStringList alternatives;
        for (const QString& column : columns) {
            alternatives << column + " like ?";
            c.params << "%" + box->text() + "%";
        }
        c.sql += " and (" + alternatives.join(" or ") + ")";
    }
    if (enabled_->currentText() == u"是") c.sql += QStringLiteral(" and K.bit_en=1");
    if (enabled_->currentText() == u"否") c.sql += QStringLiteral(" and K.bit_en=0");
    return c;
}

// The order clause must come last, after the filter clauses. Called from the toolbar, the tree,
// the first show, a delete and the editor's save, it uses the filters as they stand at that
// moment.
void PartnerListWindow::Action_selectExecute() {
    const Condition c = condition();
    showRows(*kind_.rows(), selectSql() + c.sql + " order by K.K_code", c.params);
}

// Only the boxes are reset; the rows stay until the next query. Emptying the class also lets the
// same tree node be chosen again, since TreeView1Change compares the node with the picker.
void PartnerListWindow::Action_chongluExecute() {
    show_choice(*class_, QString());
    for (QLineEdit* box : {code_, name_, contact_, phone_, memo_}) box->clear();
    enabled_->setCurrentIndex(0);
}

// Choosing the class already chosen changes nothing (a press on the node the keys chose).
void PartnerListWindow::TreeView1Change(const QTreeWidgetItem& node) {
    if (class_->currentText() == node.text(0)) return;
    // The picker must be set before the query, because condition reads the class from it and not
    // from the tree.
    show_choice(*class_, node.text(0));
    Action_selectExecute();
}

void PartnerListWindow::Action_addExecute() { openEditor(0); }

void PartnerListWindow::Action_editExecute() {
    // An id of 0 means there is no current row. It must not reach openEditor, where 0 would open a
    // new partner.
    if (const qint64 id = currentAutoid()) openEditor(id);
}

void PartnerListWindow::openEditor(qint64 autoid) {
    // The editor may already be open on another partner, so showRecord is handed to moveTo as a
    // callback instead of being called directly. The closure holds its own copies of the pointer
    // and the id.
    PartnerEditorWindow* editor = kind_.showEditor(this);
    if (editor) editor->moveTo(autoid, [editor, autoid] { editor->showRecord(autoid); });
}

// Declining the question queries again all the same; a refusal does not.
void PartnerListWindow::Action_delExecute() {
    const qint64 id = currentAutoid();
    // Without a current row nothing is asked and the list is not queried again.
    if (id == 0) return;
    delete_master_row(kind_.table, id, QString());
    Action_selectExecute();
}

// Each subclass only picks its configuration; behaviour that differs by side belongs in
// PartnerKind, where the shared code reads it.
Tfrm_zl_qy_gys::Tfrm_zl_qy_gys(QWidget* owner) : PartnerListWindow(owner, supplier_kind()) {}

Tfrm_zl_qy_kehu::Tfrm_zl_qy_kehu(QWidget* owner) : PartnerListWindow(owner, customer_kind()) {}

}  // namespace tl::masterdata
