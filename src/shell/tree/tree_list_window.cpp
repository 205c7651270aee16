/*
 * Shows one database table as a tree and lets the operator maintain its rows. The tool bar, the
 * pop-up menu and a double click lead to the same Action_ methods, which open the node editor,
 * delete a row or reload. The kind descriptor supplies the table, the dataset and the texts, so
 * the code here names no particular list. A command that cannot go on shows its reason and throws
 * AbortAction, which skips the rest of it.
 */
#include "shell/tree/tree_list_window.h"

#include "platform/ui/first_show.h"
#include "platform/ui/guarded.h"
#include "platform/ui/messages.h"
#include "shell/class_pub.h"
#include "shell/operation_log.h"
#include "shell/references.h"
#include "shell/rights.h"
#include "shell/tree/tree_loader.h"

#include <QCheckBox>
#include <QMenu>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace tl::shell {

TreeListWindow::TreeListWindow(QWidget* owner, const TreeListKind& kind)
    : ToolWindow(owner, kind.windowName, kind.caption, {420, 520}), kind_(kind), tree_(new QTreeWidget) {
    tl::ui::on_first_show(this, [this] { Action_treeview_showExecute(); });
    // Must come before buildTree, whose pop-up menu gets its item for disabled nodes only if the
    // check box already exists.
    buildActions();
    buildTree();
}

void TreeListWindow::buildActions() {
    tl::ui::ActionBar& bar = *actions();
    bar.add("Action_add_tongji", QStringLiteral("增加同级"), [this] { Action_add_tongjiExecute(); });
    bar.add("Action_add_xiaji", QStringLiteral("增加下级"), [this] { Action_add_xiajiExecute(); });
    bar.add("Action_del", QStringLiteral("删除[&D]"), [this] { Action_delExecute(); });
    bar.add("Action_up", QStringLiteral("修改[&E]"), [this] { Action_upExecute(); });
    bar.add("Action_treeview_show", QStringLiteral("刷新[&S]"), [this] { Action_treeview_showExecute(); });
    for (const TreeListAction& extra : kind_.extraActions)
        bar.add(extra.name, extra.caption, [this, run = extra.run] { run(*this); });
    bar.add("Action_close", QStringLiteral("退出[&X]"), [this] { close(); });
    // The actions have to be in the bar by now, since each is looked up by name. Reload and close
    // carry no right.
    apply_rights(bar, {{"Action_add_tongji", Right::Add},
                       {"Action_add_xiaji", Right::Add},
                       {"Action_del", Right::Delete},
                       {"Action_up", Right::Edit}});
    // Leaves showDisabled_ null, which the loading and the pop-up menu take as a list without this
    // choice.
    if (kind_.showDisabledCaption.isEmpty()) return;
    showDisabled_ = new QCheckBox(kind_.showDisabledCaption, &bar);
    showDisabled_->setObjectName(QStringLiteral("CheckBox1"));
    // clicked is emitted for the operator's clicks but not for setChecked, so the pop-up item can
    // tick the box without causing a second load.
    connect(showDisabled_, &QCheckBox::clicked, this, tl::ui::guarded([this] { Action_treeview_showExecute(); }));
    bar.addWidget(showDisabled_);
}

void TreeListWindow::buildTree() {
    tree_->setObjectName(QStringLiteral("TreeView1"));
    tree_->setHeaderHidden(true);
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tl::ui::popup_on_right_click(tree_, buildPopupMenu());
    connect(tree_, &QTreeWidget::currentItemChanged, this, [this] { refreshNodeText(); });
    // A double click on a node without children changes it.
    connect(tree_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        // Goes through the bar and not straight to Action_upExecute, so the edit right is tested
        // here too.
        if (item->childCount() == 0) actions()->run(QStringLiteral("Action_up"));
    });
    addToBody(tree_, 1);
}

QMenu* TreeListWindow::buildPopupMenu() {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("PopupMenu1"));
    const auto item = [menu, this](const char* name, const QString& caption, std::function<void()> run) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, tl::ui::guarded(std::move(run)));
    };
    // the tool bar's commands, under their rights
    item("pm_add_tongji", QStringLiteral("增加同级"), [this] { actions()->run(QStringLiteral("Action_add_tongji")); });
    item("pm_add_xiaji", QStringLiteral("增加下级"), [this] { actions()->run(QStringLiteral("Action_add_xiaji")); });
    item("pm_del", QStringLiteral("删除"), [this] { actions()->run(QStringLiteral("Action_del")); });
    item("pm_up", QStringLiteral("修改"), [this] { actions()->run(QStringLiteral("Action_up")); });
    item("pm_refresh", QStringLiteral("刷新"), [this] { Action_treeview_showExecute(); });
    if (showDisabled_) {
        item("pm_show_disabled", kind_.showDisabledMenuCaption, [this] {
            // The item only ever ticks the box; to hide disabled nodes again the operator unticks
            // it in the tool bar. The reload is called explicitly because setChecked does not
            // trigger it.
            showDisabled_->setChecked(true);
            Action_treeview_showExecute();
        });
    }
    return menu;
}

QVariant TreeListWindow::selectedRowId() const {
    const QTreeWidgetItem* node = tree_->currentItem();
    return node ? node->data(0, kTreeRowIdRole) : QVariant();
}

void TreeListWindow::refreshNodeText() {
    const QTreeWidgetItem* node = tree_->currentItem();
    node_text = node ? node->text(0) : QString();
}

void TreeListWindow::Action_treeview_showExecute() {
    const bool everyNode = !showDisabled_ || showDisabled_->isChecked();
    // The table name is joined into the text because SQL cannot bind identifiers; it comes from
    // the descriptor and not from input. Ordering by code puts a parent before its children, as
    // "1001" sorts before "1001001".
    const QString sql = "select * from " + kind_.node.table + (everyNode ? "" : " where bit_en=1") + " order by code";
    load_tree(*kind_.query(), sql, *tree_);
    refreshNodeText();
    if (!kind_.logText.isEmpty()) write_log(kind_.logText);
}

void TreeListWindow::Action_add_tongjiExecute() { openEditor(EditMode::tongji); }

void TreeListWindow::Action_add_xiajiExecute() { openEditor(EditMode::xiaji); }

void TreeListWindow::Action_upExecute() { openEditor(EditMode::up); }

// Without a selected node only "tongji" opens: it adds a top-level node.
void TreeListWindow::openEditor(EditMode mode) {
    refreshNodeText();
    // Throws when nothing is selected, so edit_mode keeps its former value and no editor opens.
    if (mode != EditMode::tongji) requireSelection();
    edit_mode = mode;
    TreeNodeEditor editor(this, kind_.node, mode, node_text);
    editor.Action_showExecute();
    if (editor.exec() != QDialog::Accepted) return;
    // The reload comes first because the saved node may be new or have another code, and only the
    // fresh tree holds it. A cancelled editor leaves the tree as it is.
    Action_treeview_showExecute();
    selectCode(editor.savedCode());
}

// The node's row is found by its id (its autoid), never by its code, so exactly that row
// goes; its code is read afresh for the rows below it.
void TreeListWindow::Action_delExecute() {
    refreshNodeText();
    requireSelection();
    const QString& table = kind_.node.table;
    const qint64 autoid = selectedRowId().toLongLong();
    const QString code = query_value("select code as zhi from " + table + " where autoid=?", {autoid});
    if (code.isEmpty()) {  // deleted meanwhile: the tree catches up
        Action_treeview_showExecute();
        return;
    }
    // The checks run from here to the question, so the operator is asked only about a row that may
    // go. Lower rows are looked up in the table and not in the tree, which may be hiding disabled
    // ones.
    if (tree_has_rows_below(table, code)) refuse(kind_.lowerRowsRefusal);
    if (autoid == 1) refuse(QStringLiteral("本数据是系统默认数据，不能删除！"));
    if (row_in_use(table, autoid)) refuse(QStringLiteral("本数据已经使用，不能删除！"));
    // Stays false unless the deletion ran, so a declined question keeps the node in the tree.
    bool deleted = false;
    confirm_and_exec([&] {
        exec_sql_quiet("delete from " + table + " where autoid=?", {autoid});
        deleted = true;
    });
    // Destroying the item takes it out of the widget, which spares a reload and leaves the other
    // branches expanded as they were.
    if (deleted) delete tree_->currentItem();
}

void TreeListWindow::requireSelection() {
    if (!tree_->currentItem()) refuse(QStringLiteral("请先选择一项。"));
}

void TreeListWindow::refuse(const QString& text) {
    tl::ui::show_message(text, tl::ui::kTitleTip, tl::ui::Icon::Information, this);
    // Never returns, so callers can use it as a plain check without an else branch.
    throw AbortAction{};
}

void TreeListWindow::selectCode(const QString& code) {
    for (QTreeWidgetItemIterator it(tree_); *it; ++it) {
        // The text before the first "-" is the code: "1001-总部" gives "1001". Comparing that whole
        // part keeps "1001" from matching "1001001". If no node has the code, for instance a
        // disabled one that is hidden, the selection stays unchanged.
        if ((*it)->text(0).section('-', 0, 0) != code) continue;
        tree_->setCurrentItem(*it);
        return;
    }
}

}  // namespace tl::shell
