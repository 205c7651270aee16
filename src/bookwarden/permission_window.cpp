/*
 * Lets the functions granted to an operator be ticked in a tree and saved. The tree is built once
 * from the function table; choosing an operator then reads that operator's code list and sets the
 * leaves from it, and saving gathers the ticked leaves into a new list. The leaves are also kept
 * in leaves_, in code order, so ticking and collecting need not walk the modules and categories.
 */
#include "bookwarden/permission_window.h"

#include "bookwarden/dialog_parts.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

namespace tl::bookwarden {

namespace {

// On a module this role holds the first character of its codes, on a leaf the whole function code.
constexpr int kCodeRole = Qt::UserRole;

void tick(QTreeWidgetItem* leaf, bool granted) { leaf->setCheckState(0, granted ? Qt::Checked : Qt::Unchecked); }

}  // namespace

TFrm_QuanXian::TFrm_QuanXian(tl::db::Connection& set, QWidget* owner) : QDialog(owner), operators_(set) {
    setObjectName("Frm_QuanXian");
    setWindowTitle("权限设置");
    operators_list_ = new QListWidget(this);
    operators_list_->setObjectName("DBGrid1");
    operators_list_->addItems(operators_.names());
    tree_ = new QTreeWidget(this);
    tree_->setObjectName("TreeView_Qx");
    tree_->setHeaderHidden(true);
    auto* panes = new QHBoxLayout;
    panes->addWidget(operators_list_, 1);
    panes->addWidget(tree_, 2);
    auto* buttons = new QHBoxLayout;
    add_button(this, buttons, "BitBtn_selectall", "全部选中(&A)", [this] { BitBtn_selectallClick(); });
    add_button(this, buttons, "BitBtn_ok", "保存权限(&R)", [this] { BitBtn_okClick(); });
    add_button(this, buttons, "BitBtn2", "帮助(&H)", [this] { show_no_help(this); });
    add_button(this, buttons, "BitBtn3", "关闭(&C)", [this] { reject(); });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(panes);
    layout->addLayout(buttons);
    build_tree();
    connect(operators_list_, &QListWidget::currentRowChanged, this, [this] { Action_RefreshExecute(); });
    operators_list_->setCurrentRow(0);
    // With no operators the row does not change and no signal comes, so this call gives the leaves
    // their empty check boxes.
    Action_RefreshExecute();
}

// Modules by the first character of the code, their categories, their functions. A
// category starts anew under each module, even when the module before ended with the
// same category text.
void TFrm_QuanXian::build_tree() {
    QTreeWidgetItem* module = nullptr;
    QTreeWidgetItem* category = nullptr;
    for (const Function& f : operators_.functions()) {
        // Rows come sorted by code, so a module's functions are neighbours: for 101, 102 and 201
        // the first characters 1, 1 and 2 open a second module at 201.
        if (!module || module->data(0, kCodeRole).toString() != f.code.left(1)) {
            module = new QTreeWidgetItem(tree_, {f.module});
            module->setData(0, kCodeRole, f.code.left(1));
            category = nullptr;
        }
        if (!category || category->text(0) != f.category) category = new QTreeWidgetItem(module, {f.category});
        auto* leaf = new QTreeWidgetItem(category, {f.name});
        leaf->setData(0, kCodeRole, f.code);
        leaf->setFlags(leaf->flags() | Qt::ItemIsUserCheckable);
        leaves_.append(leaf);
    }
    tree_->expandAll();
}

QString TFrm_QuanXian::chosen() const {
    return operators_list_->currentItem() ? operators_list_->currentItem()->text() : QString();
}

void TFrm_QuanXian::Action_RefreshExecute() {
    const QString codes = chosen().isEmpty() ? QString() : operators_.functionCodes(chosen());
    // Every leaf is set, ticked or not, so nothing remains of the previous operator's ticks.
    for (QTreeWidgetItem* leaf : leaves_) tick(leaf, has_function_code(codes, leaf->data(0, kCodeRole).toString()));
}

void TFrm_QuanXian::BitBtn_selectallClick() {
    // Changes the ticks only; BitBtn_okClick() stores them.
    for (QTreeWidgetItem* leaf : leaves_) tick(leaf, true);
    tree_->expandAll();
}

QString TFrm_QuanXian::collect_checked_function_codes() const {
    QString codes;
    for (const QTreeWidgetItem* leaf : leaves_)
        if (leaf->checkState(0) == Qt::Checked) codes += leaf->data(0, kCodeRole).toString() + u',';
    return codes;
}

void TFrm_QuanXian::BitBtn_okClick() {
    // The collected list replaces the stored one whole, and no ticks store an empty text. With no
    // operator chosen nothing is written.
    if (!chosen().isEmpty()) operators_.setFunctionCodes(chosen(), collect_checked_function_codes());
}

}  // namespace tl::bookwarden
