/*
 * Builds the descriptors that tell the tree-list windows how to show and edit four tables. Each
 * public function returns one descriptor, made on first use by its own make function. That
 * function starts from tree_kind, which sets the names and the query, and then adds texts and
 * editor fields. The two money kinds also pass through money_kind_rules, so a rule changed there
 * reaches both.
 */
#include "masterdata/trees/tree_kinds.h"

#include "masterdata/dm_zl.h"
#include "masterdata/trees/subject_field.h"

using tl::shell::flag_choice;
using tl::shell::NewNodeText;
using tl::shell::TreeListKind;
using tl::shell::TreeNodeFieldMaker;

namespace tl::masterdata {

namespace {

// What the four lists share: their window and editor named after the table, the tree
// of every row (disabled ones with their own picture), no log rows, adding without a
// question.
TreeListKind tree_kind(const QString& table, const QString& caption, const QString& editorCaption,
                       std::function<tl::db::Dataset*()> query) {
    // The names follow from the table: zl_qy gives the window frm_zl_qy and the editor
    // frm_zl_qy_edit. Renaming the table argument therefore renames both.
    TreeListKind k;
    k.node.table = table;
    k.node.editorName = "frm_" + table + "_edit";
    k.node.editorCaption = editorCaption;
    k.windowName = "frm_" + table;
    k.caption = caption;
    // The query is kept as a function, so DM_ZL is read when a window asks for its dataset and not
    // while the descriptor is being built.
    k.query = std::move(query);
    return k;
}

// Unlike the name of a money kind, the mnemonic is not taken over from the selected node: a new
// node starts with this box empty.
TreeNodeFieldMaker mnemonic_field() {
    return tl::shell::text_field("pym", QStringLiteral("类别助记码："), QStringLiteral("Edit_pym"), NewNodeText::Empty);
}

// The income and expense kinds and the other-fund kinds: the suggested code is always
// used, and a new kind starts as a copy of the selected one.
void money_kind_rules(TreeListKind& k) {
    k.node.codeEditable = false;
    k.node.nameInherited = true;
    // Worded for income and expense, this text also serves the other-fund kinds, because both go
    // through here.
    k.node.texts.nameMissingOnAdd = QStringLiteral("收支类别名称不能为空");
    k.lowerRowsRefusal = QStringLiteral("本数据存在下级信息，不能删除！");
}

TreeListKind make_goods_category_kind() {
    TreeListKind k = tree_kind(QStringLiteral("zl_h_kind"), QStringLiteral("货品类别"), QStringLiteral("货品类别编辑"),
                               [] { return DM_ZL->adoq_zl_h_kind; });
    k.node.texts.nameMissingOnAdd = QStringLiteral("货品类别名称不能为空");
    k.node.fields = {mnemonic_field()};
    return k;
}

TreeListKind make_partner_class_kind() {
    TreeListKind k = tree_kind(QStringLiteral("zl_qy"), QStringLiteral("往来单位类别"), QStringLiteral("往来单位类别"),
                               [] { return DM_ZL->adoq_zl_qy; });
    // Replaces the text shown when a class is added as enabled below a disabled one; the other
    // texts keep their defaults.
    k.node.texts.upperDisabledOnAdd = QStringLiteral("上节点存在：停用类别，本级不能设置为 使用");
    k.node.fields = {mnemonic_field(), flag_choice("bit_gys", QStringLiteral("归属"), QStringLiteral("供应商"),
                                                   QStringLiteral("客户"), QStringLiteral("RadioGroup2"))};
    return k;
}

TreeListKind make_income_expense_kind() {
    TreeListKind k = tree_kind(QStringLiteral("zl_shzhi"), QStringLiteral("收入支出类别"), QStringLiteral("收入支出类别"),
                               [] { return DM_ZL->adoq_zl_shzhi; });
    money_kind_rules(k);
    // The subject field has an empty label and a hidden control, so the operator sees just the
    // choice of side while the subject travels along.
    k.node.fields = {subject_field(), flag_choice("bit_sh", QStringLiteral("收入或支出"), QStringLiteral("收入"),
                                                  QStringLiteral("支出"), QStringLiteral("RadioGroup2"))};
    return k;
}

TreeListKind make_other_fund_kind() {
    TreeListKind k = tree_kind(QStringLiteral("zl_qtkx"), QStringLiteral("其他款项类别"),
                               QStringLiteral("其他款项类别编辑"), [] { return DM_ZL->adoq_zl_qtkx; });
    money_kind_rules(k);
    k.node.fields = {subject_field(), flag_choice("bit_zh", QStringLiteral("是否账户变化"), QStringLiteral("变化"),
                                                  QStringLiteral("不变化"), QStringLiteral("RadioGroup2"))};
    return k;
}

}  // namespace

const TreeListKind& goods_category_kind() {
    // A local static is built once, at the first call, and lives until the program ends, so
    // callers may keep the reference. The three functions below work the same way.
    static const TreeListKind kind = make_goods_category_kind();
    return kind;
}

const TreeListKind& partner_class_kind() {
    static const TreeListKind kind = make_partner_class_kind();
    return kind;
}

const TreeListKind& income_expense_kind() {
    static const TreeListKind kind = make_income_expense_kind();
    return kind;
}

const TreeListKind& other_fund_kind() {
    static const TreeListKind kind = make_other_fund_kind();
    return kind;
}

}  // namespace tl::masterdata
