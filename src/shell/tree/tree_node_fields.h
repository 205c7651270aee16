#pragma once
// The columns a tree list's node editor edits beside code, name and 使用/停用: a
// mnemonic, detail boxes, a choice between two sides, an account subject. Each list
// names its own in its descriptor (tree_node_editor.h), as makers: every editor that
// opens makes its own controls.
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

class QWidget;

namespace tl::db {
class Dataset;
}

namespace tl::shell {

// One column of the tree table, shown by one control of the editor.
class TreeNodeField {
public:
    virtual ~TreeNodeField() = default;
    // The column it stores.
    virtual QString column() const = 0;
    // The label in front of its control ("单位助记码："); empty for a control that carries
    // its own caption (a group of radio buttons).
    virtual QString label() const = 0;
    // Its control, named; the editor asks once and takes it over.
    virtual QWidget* control() = 0;
    // Shows the value of the selected node's row, which is positioned on that row (an
    // empty dataset when no node is selected). `changing` is true in mode "up"; in the
    // adding modes a field shows what a new node inherits from the selected one.
    virtual void load(const tl::db::Dataset& selected, bool changing) = 0;
    // The value to store.
    virtual QVariant value() const = 0;
};

using TreeNodeFieldMaker = std::function<std::unique_ptr<TreeNodeField>()>;

// Which text a new node's box starts with.
enum class NewNodeText {
    Empty,     // a new node starts empty (details of its own)
    Inherited  // a new node starts with the selected node's text
};

// A typed text (a line edit) stored as typed, without blanks at either end.
TreeNodeFieldMaker text_field(const QString& column, const QString& label, const QString& objectName,
                              NewNodeText newNode);

// A flag chosen with two radio buttons in a titled group ("归属": "供应商" 1, "客户" 0);
// a new node starts with the selected node's choice. `objectName` names the group; its
// buttons are `objectName`_1 and `objectName`_0.
TreeNodeFieldMaker flag_choice(const QString& column, const QString& groupCaption, const QString& captionOf1,
                               const QString& captionOf0, const QString& objectName);

}  // namespace tl::shell
