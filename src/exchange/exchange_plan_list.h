#pragma once
// "单据查询" of the exchange plans: the plans entered between two days, found by number,
// name or summary and approval; a double click shows the plan in the plan window.
#include "platform/ui/list_window.h"

#include <QPointer>

class QComboBox;
class QDateEdit;
class QLineEdit;

namespace tl::exchange {

class Tfrm_h_huan_set_select : public tl::ui::ListWindow {
    Q_OBJECT
public:
    explicit Tfrm_h_huan_set_select(QWidget* owner);

    Q_INVOKABLE void Action_showExecute();
    void Action_selectExecute();
    void Action_chongExecute();
    void Action_okExecute();

private:
    QDateEdit* from_;
    QDateEdit* to_;
    QLineEdit* number_;
    QLineEdit* nameOrSummary_;
    QComboBox* approved_;
};

extern QPointer<Tfrm_h_huan_set_select> frm_h_huan_set_select;

}  // namespace tl::exchange
