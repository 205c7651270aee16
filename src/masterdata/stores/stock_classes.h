#pragma once
#include "masterdata/kit/master_list_window.h"

#include <QPointer>

namespace tl::masterdata {

// "存货核算": the stock account classes with the subjects that receive their costs,
// sales, stock and adjustments (view v_zl_h_km over zl_h_km).
class Tfrm_zl_h_km : public MasterListWindow {
    Q_OBJECT
public:
    explicit Tfrm_zl_h_km(QWidget* owner);

    // Show and refresh: reads every class.
    void Action_activeExecute();
    // 增加[&A]: the editor for a new class.
    void Action_addExecute();
    // 修改[&S] (and a double click): the editor for the current class.
    void Action_editExecute();
    // 删除[&D]: deletes the current class unless it is the system class or a goods item uses it.
    void Action_delExecute();
};

extern QPointer<Tfrm_zl_h_km> frm_zl_h_km;

}  // namespace tl::masterdata
