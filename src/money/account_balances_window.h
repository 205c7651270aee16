#pragma once
// "账户余额表": the balance of each money account at the end of a chosen day, for the
// accounts whose name contains a text and, when one is chosen, an outlet and those below
// it; every outlet otherwise, whichever the operator signed in to.
#include "platform/ui/list_window.h"

#include <QPointer>

class QComboBox;
class QDateEdit;

namespace tl::report {
class Report;
}

namespace tl::money {

class Tfrm_a_rijiyu : public tl::ui::ListWindow {
    Q_OBJECT
public:
    explicit Tfrm_a_rijiyu(QWidget* owner);

    void Action_showExecute();
    void Action_selectExecute();
    // 重置: today, and no account or outlet; the rows shown stay until the next 查询.
    void Action_chongExecute();

private:
    void buildFilters();
    tl::report::Report& loadedReport();

    QComboBox* account_ = nullptr;
    QDateEdit* end_ = nullptr;
    QComboBox* outlet_ = nullptr;
    tl::report::Report* report_ = nullptr;
};

extern QPointer<Tfrm_a_rijiyu> frm_a_rijiyu;

void register_account_balances_window();

}  // namespace tl::money
