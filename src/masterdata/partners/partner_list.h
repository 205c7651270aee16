#pragma once
// The partner list of one side (suppliers "供应商资料", customers "客户资料"): the
// partner-class tree of that side beside the rows, filters above them, and the
// commands to query, add and change through the editor, delete, print and export.
#include "masterdata/kit/master_list_window.h"
#include "masterdata/partners/partner_kind.h"
#include "platform/db/sql_condition.h"

#include <QPointer>

class QComboBox;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace tl::db {
class Dataset;
}

namespace tl::masterdata {

class PartnerListWindow : public MasterListWindow {
    Q_OBJECT
public:
    const PartnerKind& kind() const { return kind_; }
    QTreeWidget* tree() const { return tree_; }
    // 类别： of the filters (combox_qyid), which a new partner's editor takes its class from.
    QComboBox* classCombo() const { return class_; }

    // Show and refresh (also the column-layout dialog's call-back): the class tree, the
    // class picker, the query, the print template and, for customers, the rights.
    Q_INVOKABLE void Action_showExecute();
    // 查询[&S]: the partners of this side that the filters select.
    void Action_selectExecute();
    // 重录[&Q]: empties the class picker and the text filters.
    void Action_chongluExecute();
    // 增加[&A]: the editor on a new partner.
    void Action_addExecute();
    // 修改[&E] and a double click: the editor on the current partner.
    void Action_editExecute();
    // 删除[&D]: the current partner, unless a document or goods item names it.
    void Action_delExecute();
    // A class chosen in the tree: its partners and those of the classes below it.
    void TreeView1Change(const QTreeWidgetItem& node);

protected:
    PartnerListWindow(QWidget* owner, const PartnerKind& kind);

private:
    using Condition = tl::db::SqlCondition;

    void buildActions();
    void buildFilters();
    void buildTree();
    QString selectSql() const;
    Condition condition() const;
    void openEditor(qint64 autoid);

    const PartnerKind& kind_;
    QTreeWidget* tree_;
    // The class rows the tree is loaded from: the list's own, so that another window
    // over the partner classes never moves it.
    tl::db::Dataset* classes_;
    QComboBox* class_ = nullptr;
    QLineEdit* code_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLineEdit* contact_ = nullptr;
    QLineEdit* phone_ = nullptr;
    QLineEdit* memo_ = nullptr;
    QComboBox* enabled_ = nullptr;
};

// "供应商资料"
class Tfrm_zl_qy_gys : public PartnerListWindow {
    Q_OBJECT
public:
    explicit Tfrm_zl_qy_gys(QWidget* owner);
};

// "客户资料", opened by 客户资料 and 会员发卡 alike.
class Tfrm_zl_qy_kehu : public PartnerListWindow {
    Q_OBJECT
public:
    explicit Tfrm_zl_qy_kehu(QWidget* owner);
};

extern QPointer<Tfrm_zl_qy_gys> frm_zl_qy_gys;
extern QPointer<Tfrm_zl_qy_kehu> frm_zl_qy_kehu;

}  // namespace tl::masterdata
