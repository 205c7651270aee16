#pragma once
// The modal editor of the tree lists (outlets, goods categories, partner classes, income
// and expense kinds, other-fund kinds): it adds a node beside the selected one (mode
// "tongji") or below it ("xiaji"), or changes it ("up"). What differs per list is its
// TreeNodeKind.
//
// Codes: four digits at the top, three more per level (tree_code.h). A new node gets
// the next free code among its future siblings; the code boxes show the parent's code
// and the node's own three digits.
//
// A node's code changes only while no row lies below it: those rows would keep the old
// code. A changed code must be free, as a new one must.
//
// State rules, over the whole top-level branch (the rows whose code begins with the
// same four digits), so that no enabled node lies below a disabled one: a node cannot be
// disabled while a longer code of its branch is enabled, nor enabled while a shorter
// code of its branch is disabled, whether or not those rows lie on its own line. A
// branch is disabled from the bottom up and enabled from the top down.
#include "platform/ui/editor_dialog.h"
#include "shell/tree/tree_node_fields.h"

#include <QVector>
#include <memory>

class QLabel;
class QLineEdit;

namespace tl::shell {

// The texts the lists word differently; the defaults are the wording of most category
// lists.
struct TreeNodeTexts {
    QString codeLabel = QStringLiteral("类别编码：");
    QString nameLabel = QStringLiteral("类别名称：");
    QString codeTaken = QStringLiteral("类别编码已存在，请调整编码或重新返回，重新录入后再保存！");
    QString nameMissingOnAdd = QStringLiteral("类别名称不能为空");
    QString nameMissingOnChange = QStringLiteral("类别名称不能为空");
    QString upperDisabledOnAdd = QStringLiteral("上节点存在：停用 类别，本级不能设置为 使用");
    QString upperDisabledOnChange = QStringLiteral("上节点存在：停用 类别，本级不能设置为 使用");
    QString lowerEnabled = QStringLiteral("下节点存在：使用 类别，本级不能设置为 停用");
};

// One tree list's editor.
struct TreeNodeKind {
    // The tree table: autoid, id (= autoid, children's pid), pid, code, name, caption
    // (code + "-" + name, composed by the database), bit_en.
    QString table;
    QString editorName;     // objectName, "frm_csys_wd_edit"
    QString editorCaption;  // "单位信息编辑"
    TreeNodeTexts texts;
    // The further columns, in the order of the form and of Enter; Enter in the last
    // text box saves.
    QVector<TreeNodeFieldMaker> fields;
    // Whether the operator may change the proposed code; else it is always used.
    bool codeEditable = true;
    // Whether a new node starts with the selected node's name (else empty).
    bool nameInherited = false;
    // Whether adding asks first and says "执行成功！" (a change always does).
    bool insertAsks = false;
    // The dataset the editor reads the selected node's row into; none: one of its own.
    std::function<tl::db::Dataset*()> rowQuery;
};

enum class EditMode {
    tongji,  // 增加同级: a node beside the selected one
    xiaji,   // 增加下级: a node below it
    up       // 修改: the selected node itself
};

class TreeNodeEditor : public tl::ui::EditorDialog {
    Q_OBJECT
public:
    // `node_text` is the selected node's text ("1001-总部"); empty when none is selected,
    // where mode "tongji" adds a top-level node.
    TreeNodeEditor(QWidget* owner, const TreeNodeKind& kind, EditMode edit_mode, const QString& node_text);
    ~TreeNodeEditor() override;

    // Show: reads the selected row, proposes the code and fills the boxes.
    void Action_showExecute();
    // 保存: adds or changes the node; closes the editor (accepted) unless refused.
    void BitBtn1Click();
    // The code of the node added or changed (once saved).
    QString savedCode() const { return saved_code_; }

private:
    void buildForm();
    void readSelectedRow(const QString& code);
    void showTopCode(const QString& code, bool editable);
    void showSubcode(const QString& parent, const QString& subcode, bool editable);
    QString nextChildSubcode(const QString& parent) const;
    // The code boxes' code; refused when a box does not hold its digits.
    QString enteredCode();
    QString enteredName() const;
    void Action_addExecute(const QString& code);
    void Action_saveExecute(const QString& code);
    void refuseTakenCode(const QString& code, const QString& except = {});
    void refuseCodeChangeAboveRows(const QString& code);
    void refuseUpperDisabled(const QString& code, const QString& text);
    void refuseLowerEnabled(const QString& code);
    bool branchHasRows(const char* condition, const QString& code) const;
    QVariantList fitted(const QStringList& columns, const QVariantList& values);
    void writeRow(const QString& sql, const QVariantList& values, bool asks);
    QStringList fieldColumns() const;
    QVariantList fieldValues() const;
    tl::db::Dataset& selectedRow();

    const TreeNodeKind& kind_;
    const EditMode edit_mode_;
    const QString node_text_;
    QVariant node_id;   // the selected row's id (null when none is selected)
    QVariant node_pid;  // and its pid
    QString selected_code_;
    QString saved_code_;
    std::unique_ptr<tl::db::Dataset> own_row_;
    QLineEdit* code_;
    QLabel* dash_;
    QLineEdit* subcode_;
    QLineEdit* name_;
    std::unique_ptr<TreeNodeField> state_;  // 是否使用: bit_en
    std::vector<std::unique_ptr<TreeNodeField>> fields_;
};

// The code's rows below it: longer codes that begin with it.
bool tree_has_rows_below(const QString& table, const QString& code);

}  // namespace tl::shell
