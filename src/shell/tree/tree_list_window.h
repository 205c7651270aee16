#pragma once
// The list window of a tree table: the tree of its rows, a tool bar and a pop-up menu
// that add a node beside or below the selected one, change it, delete it or reload,
// and the node editor (tree_node_editor.h) for the first three. A list is its
// TreeListKind and a small subclass that gives it its window class:
//
//   class Tfrm_zl_h_kind : public TreeListWindow {
//       Q_OBJECT
//   public:
//       explicit Tfrm_zl_h_kind(QWidget* owner) : TreeListWindow(owner, goods_category_kind()) {}
//   };
//
// Deleting refuses a node with lower rows (hidden disabled ones included), the system
// row (autoid 1) and a row that another table still names (row_in_use, references.h).
#include "platform/ui/tool_window.h"
#include "shell/tree/tree_node_editor.h"

class QCheckBox;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;

namespace tl::shell {

class TreeListWindow;

// A tool-bar action of one list only ("归属仓库" of the outlets), placed before 退出.
struct TreeListAction {
    QString name;     // objectName
    QString caption;
    std::function<void(TreeListWindow&)> run;
};

struct TreeListKind {
    TreeNodeKind node;
    QString windowName;  // objectName, "frm_csys_wd"
    QString caption;     // "单位设置"
    // The dataset the tree is loaded from (a data module's).
    std::function<tl::db::Dataset*()> query;
    // A log row written on every show and reload; empty: none.
    QString logText;
    // The check box that shows disabled nodes too, and its pop-up item, which ticks it;
    // empty: the tree always shows every node.
    QString showDisabledCaption;
    QString showDisabledMenuCaption;
    QString lowerRowsRefusal = QStringLiteral("本数据存在下级单位，不能删除！");
    QVector<TreeListAction> extraActions;
};

class TreeListWindow : public tl::ui::ToolWindow {
    Q_OBJECT
public:
    QTreeWidget* tree() const { return tree_; }
    const TreeListKind& kind() const { return kind_; }
    // The selected node's row id (its autoid); null when no node is selected.
    QVariant selectedRowId() const;

    // Show, 刷新[&S]: loads the tree (and writes the list's log row).
    void Action_treeview_showExecute();
    // 增加同级, 增加下级, 修改: the node editor in that mode; a save reloads the tree.
    void Action_add_tongjiExecute();
    void Action_add_xiajiExecute();
    void Action_upExecute();
    // 删除[&D]: deletes the selected node after the checks and a question.
    void Action_delExecute();

    QString node_text;  // the selected node's text ("1001-总部"), as the last action found it
    EditMode edit_mode = EditMode::tongji;

protected:
    // `kind` is kept by reference: a list's descriptor lives as long as the program.
    TreeListWindow(QWidget* owner, const TreeListKind& kind);

private:
    void buildActions();
    void buildTree();
    QMenu* buildPopupMenu();
    void openEditor(EditMode mode);
    void requireSelection();
    // Says why in a box titled "提示" and ends the action.
    [[noreturn]] void refuse(const QString& text);
    void selectCode(const QString& code);
    void refreshNodeText();

    const TreeListKind& kind_;
    QTreeWidget* tree_;
    QCheckBox* showDisabled_ = nullptr;
};

}  // namespace tl::shell
