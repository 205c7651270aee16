/*
 * Describes the outlet table to the general tree window, which does the listing and editing.
 * make_outlet_tree_kind() fills the descriptor with the table, texts, fields and queries, and
 * outlet_tree_kind() builds it once and shares it. What is coded here beyond settings is the extra
 * action that opens the warehouses of the selected outlet.
 */
#include "shell/admin/outlet_tree.h"

#include "shell/admin/outlet_warehouses.h"
#include "shell/dm.h"

namespace tl::shell {

QPointer<Tfrm_csys_wd> frm_csys_wd;

namespace {

// The details an outlet keeps, in the order Enter walks them; a new outlet starts
// without any.
QVector<TreeNodeFieldMaker> outlet_fields() {
    const struct {
        const char* column;
        const char* label;
    } details[] = {{"faren", "法人代表："}, {"bank", "开户银行："}, {"taxno", "纳税账号："},
                   {"jgdm", "组织机构代码："}, {"post", "邮编："}, {"tel", "电话："},
                   {"dizhi", "地址："}, {"memo", "备注信息："}};
    // The mnemonic comes first and is the one field marked Inherited; the eight details after it
    // are marked Empty.
    QVector<TreeNodeFieldMaker> fields{
        text_field("pym", QStringLiteral("单位助记码："), QStringLiteral("Edit_pym"), NewNodeText::Inherited)};
    for (const auto& d : details) {
        // The column name also makes the box's object name: "faren" gives "DBEdit_faren". Renaming
        // a column here therefore renames its box.
        const QString column = QString::fromLatin1(d.column);
        fields << text_field(column, QString::fromUtf8(d.label), "DBEdit_" + column, NewNodeText::Empty);
    }
    return fields;
}

// 归属仓库: the warehouses of the selected outlet.
void open_outlet_warehouses(TreeListWindow& list) {
    // An empty node text is taken as no outlet selected, and the action then does nothing.
    if (list.node_text.isEmpty()) return;
    // The dialog gets the outlet's key for its queries and the node text just for display. It
    // lives on the stack and is gone once exec() returns.
    Tfrm_zl_wdck warehouses(&list, list.selectedRowId().toLongLong(), list.node_text);
    warehouses.exec();
}

TreeListKind make_outlet_tree_kind() {
    TreeListKind k;
    TreeNodeKind& node = k.node;
    node.table = QStringLiteral("csys_wd");
    node.editorName = QStringLiteral("frm_csys_wd_edit");
    node.editorCaption = QStringLiteral("单位信息编辑");
    node.texts.codeLabel = QStringLiteral("单位编码：");
    node.texts.nameLabel = QStringLiteral("单位名称：");
    node.texts.codeTaken = QStringLiteral("网点编码已存在，请调整编码或重新返回，重新录入后再保存！");
    node.texts.nameMissingOnAdd = node.texts.nameMissingOnChange = QStringLiteral("网点名称不能为空");
    node.texts.upperDisabledOnAdd = QStringLiteral("上节点存在：停用 单位，本级不能设置为 使用");
    node.texts.upperDisabledOnChange = QStringLiteral("上节点存在：停用 网点，本级不能设置为 使用");
    node.texts.lowerEnabled = QStringLiteral("下节点存在：使用 网点，本级不能设置为 停用");
    node.fields = outlet_fields();
    node.codeEditable = false;
    node.nameInherited = true;
    node.insertAsks = true;
    // The query is handed over as a function, so DM is looked up at the time of the call and not
    // while the descriptor is built.
    node.rowQuery = [] { return DM->adoq_csys_wd_edit; };
    k.windowName = QStringLiteral("frm_csys_wd");
    k.caption = QStringLiteral("单位设置");
    k.query = [] { return DM->adoq_csys_wd; };
    k.logText = QStringLiteral("单位信息");
    k.showDisabledCaption = QStringLiteral("显示停用单位");
    k.showDisabledMenuCaption = QStringLiteral("显示停用科目");
    k.extraActions = {{QStringLiteral("ToolButton12"), QStringLiteral("归属仓库"), open_outlet_warehouses}};
    return k;
}

}  // namespace

const TreeListKind& outlet_tree_kind() {
    // Built on the first call and kept until the program ends, so a window may hold on to the
    // reference.
    static const TreeListKind kind = make_outlet_tree_kind();
    return kind;
}

Tfrm_csys_wd::Tfrm_csys_wd(QWidget* owner) : TreeListWindow(owner, outlet_tree_kind()) {}

}  // namespace tl::shell
