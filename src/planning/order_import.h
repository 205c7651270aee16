#pragma once
// "引入销售订单": finds a sales order of any outlet, shows its lines, and starts the open
// task editor from the line chosen: the product at the ordered quantity, the order's
// number, and the materials of the product's latest BOM scaled to that quantity.
#include "platform/ui/list_window.h"

#include <QPointer>

class QComboBox;
class QDateEdit;
class QLineEdit;

namespace tl::planning {

class Tfrm_jxc_scrw_dddh : public tl::ui::ListWindow {
    Q_OBJECT
public:
    explicit Tfrm_jxc_scrw_dddh(QWidget* owner);

    Q_INVOKABLE void Action_selectExecute();
    void Action_mx_selectExecute();
    void Action_okExecute();

private:
    QDateEdit* from_;
    QDateEdit* to_;
    QLineEdit* number_;
    QComboBox* customer_;
    QLineEdit* contact_;
    QLineEdit* goods_;
    QLineEdit* people_;
    QLineEdit* memo_;
    tl::ui::DataGrid* lines_;
};

extern QPointer<Tfrm_jxc_scrw_dddh> frm_jxc_scrw_dddh;

}  // namespace tl::planning
