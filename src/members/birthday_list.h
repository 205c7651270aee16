#pragma once
// "会员生日": the card-holding members whose birthday falls within a number of days,
// narrowed by card or mobile, name, remark and status. How a birthday is matched is the
// installation's: the base query of "set/h_brith.ini", which ends where the number of
// days follows.
#include "masterdata/kit/master_list_window.h"

#include <QPointer>

class QComboBox;
class QLineEdit;

namespace tl::members {

class Tfrm_h_brith : public tl::masterdata::MasterListWindow {
    Q_OBJECT
public:
    explicit Tfrm_h_brith(QWidget* owner);

    Q_INVOKABLE void Action_showExecute();
    void Action_selectExecute();
    // 重录: empties card or mobile, name, remark and status; the days stay.
    void Action_chongluExecute();

private:
    void buildFilters();

    QLineEdit* days_;
    QLineEdit* code_;
    QLineEdit* name_;
    QLineEdit* memo_;
    QComboBox* status_;
};

extern QPointer<Tfrm_h_brith> frm_h_brith;

// The days the list looks ahead: the text when it reads as a whole number, else 30.
int birthday_days(const QString& text);

void register_birthday_list();

}  // namespace tl::members
