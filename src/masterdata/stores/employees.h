#pragma once
#include "masterdata/kit/master_list_window.h"

#include <QPointer>

class QComboBox;
class QLineEdit;

namespace tl::masterdata {

// "员工资料": the employees (the handling persons of documents) with their outlet and
// department; filters, print ("zl_yg.frf"), export, the column layout "zl_yg.ini" and
// the editor. Commands are shown by the role's rights.
class Tfrm_zl_yg : public MasterListWindow {
    Q_OBJECT
public:
    explicit Tfrm_zl_yg(QWidget* owner);

    // Show (also the column-layout dialog's refresh): fills the outlet and department
    // filters, reads the rows, loads the print template and applies the rights.
    Q_INVOKABLE void Action_showExecute();
    // 查询[&F]: the employees narrowed by every filter that is not empty.
    void Action_selectExecute();
    // 重录[&R]: empties the nine filters.
    void Action_chongluExecute();
    // 增加[&A]: the editor for a new employee.
    void Action_addExecute();
    // 修改[&S] (and a double click): the editor for the current employee.
    void Action_editExecute();
    // 删除[&D]: deletes the current employee unless stock or a document names them.
    void Action_delExecute();

private:
    void buildFilters();
    void nameToolButtons();

    QComboBox* outlet_;
    QComboBox* department_;
    QLineEdit* code_;
    QLineEdit* name_;
    QLineEdit* sex_;
    QLineEdit* address_;
    QLineEdit* phone_;
    QLineEdit* memo_;
    QComboBox* enabled_;
};

extern QPointer<Tfrm_zl_yg> frm_zl_yg;

}  // namespace tl::masterdata
