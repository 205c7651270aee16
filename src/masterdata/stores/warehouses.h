#pragma once
#include "masterdata/kit/master_list_window.h"

#include <QPointer>

class QComboBox;
class QLineEdit;

namespace tl::masterdata {

// "仓库资料": the warehouses with their state and the purchase and sales defaults;
// filters, print ("仓库资料.frf"), export, and the editor for one warehouse.
class Tfrm_zl_ck : public MasterListWindow {
    Q_OBJECT
public:
    explicit Tfrm_zl_ck(QWidget* owner);

    // Show: reads the rows and loads the print template.
    void Action_showExecute();
    // 查询[&S]: the warehouses whose name contains the 仓库 text, narrowed by 有效.
    void Action_selectExecute();
    // 重录[&Q]: empties the 有效 filter; the name stays.
    void Action_chongluExecute();
    // 增加[&A]: the editor for a new warehouse.
    void Action_addExecute();
    // 修改[&E] (and a double click): the editor for the current warehouse.
    void Action_editExecute();
    // 删除[&D]: deletes the current warehouse unless stock or a document names it.
    void Action_delExecute();

private:
    void buildFilters();

    QLineEdit* name_;
    QComboBox* enabled_;
};

extern QPointer<Tfrm_zl_ck> frm_zl_ck;

}  // namespace tl::masterdata
