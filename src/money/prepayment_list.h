#pragma once
// The list of one prepayment kind ("采购预付款", "预收管理"): the partner-class tree beside
// the documents of the signed-in outlet and the outlets below it, filters above them,
// and the commands to add and change through the editor, reverse an approval, delete,
// print the current document and export the rows.
#include "masterdata/kit/master_list_window.h"
#include "money/prepayment_kind.h"
#include "platform/db/sql_condition.h"

class QComboBox;
class QDateEdit;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace tl::db {
class Dataset;
}
namespace tl::report {
class Report;
}

namespace tl::money {

class PrepaymentListWindow : public tl::masterdata::MasterListWindow {
    Q_OBJECT
public:
    const PrepaymentKind& kind() const { return kind_; }

    // Show and refresh: the class tree, the filter lists, both dates today, the query,
    // the print template and the rights.
    Q_INVOKABLE void Action_showExecute();
    // 查询[&S]: the documents the filters select.
    Q_INVOKABLE void Action_selectExecute();
    // 重录[&Q]: empties every filter but the dates.
    void Action_chongluExecute();
    // 增加[&A] / 修改[&E] (and a double click): the editor on a new or the current document.
    void Action_addExecute();
    void Action_editExecute();
    // 删除[&D]: the current document, unless it is approved.
    void Action_delExecute();
    // 反审核: takes the current document's approval back.
    void tb_bit_shfClick();
    void tb_bit_enClick();
    // 打印[&L], 预览, 设计: the current document through the kind's template.
    void Action_printExecute();
    void Action_priveExecute();
    void Action_shejiExecute();

protected:
    PrepaymentListWindow(QWidget* owner, const PrepaymentKind& kind);

private:
    using Condition = tl::db::SqlCondition;
    void buildActions();
    void buildFilters();
    void buildTree();
    Condition condition() const;
    QString currentNumber() const;
    tl::db::Dataset& rows() const;
    // The print dataset holding the current document.
    tl::db::Dataset* printRows() const;
    // The kind's template over the current document.
    tl::report::Report& documentReport();
    void openEditor(const QString& dh);

    const PrepaymentKind& kind_;
    QTreeWidget* tree_;
    tl::db::Dataset* classes_;
    QComboBox* class_;
    QComboBox* partner_;
    QDateEdit* from_;
    QDateEdit* to_;
    QComboBox* account_;
    QComboBox* method_;
    QLineEdit* summary_;
    QLineEdit* month_;
    QLineEdit* number_ = nullptr;
    QComboBox* approved_;
    tl::report::Report* report_ = nullptr;
};

}  // namespace tl::money
