#pragma once
// "工资设置": goods chosen by category (the tree or the list), brand, supplier and text
// filters, whose six commission parameters are typed into the grid. A changed row is
// written when the cursor leaves it, and only its commission columns, only for an
// operator with the edit right (the server checks it again where it writes).
#include "platform/ui/list_window.h"

#include <QPointer>

class QComboBox;
class QLineEdit;
class QTreeWidget;

namespace tl::report {
class Report;
}

namespace tl::pos {

class Tfrm_gz_set : public tl::ui::ListWindow {
    Q_OBJECT
public:
    explicit Tfrm_gz_set(QWidget* owner);

    // Show: the category tree (its first category highlighted), the lists, the query.
    void Action_showExecute();
    // 查询: the goods the filters keep; Q_INVOKABLE for the column-layout dialog.
    Q_INVOKABLE void Action_selectExecute();
    // 重录: clears the nine filters.
    void Action_chongluExecute();

private:
    QWidget* buildFilters();
    void buildActions();
    void applyRights();
    // The selected tree node's category into the category box, then the query.
    void TreeView1Change();
    tl::report::Report& goodsReport();

    QTreeWidget* tree_;
    QComboBox* category_;
    QComboBox* nonStock_;
    QComboBox* brand_;
    QLineEdit* supplier_;
    QLineEdit* code_;
    QLineEdit* model_;
    QLineEdit* name_;
    QLineEdit* memo_;
    QComboBox* enabled_;
    tl::report::Report* report_;
};

extern QPointer<Tfrm_gz_set> frm_gz_set;

void register_commission_window();

}  // namespace tl::pos
