#pragma once
// The two prepayment lists under their class names.
#include "money/prepayment_list.h"

#include <QPointer>

namespace tl::money {

// "采购预付款": money paid to suppliers ahead of their goods.
class Tfrm_jxc_cg_yf_zhu : public PrepaymentListWindow {
    Q_OBJECT
public:
    explicit Tfrm_jxc_cg_yf_zhu(QWidget* owner);
};

// "预收管理": money received from customers ahead of their goods.
class Tfrm_jxc_xs_ys_zhu : public PrepaymentListWindow {
    Q_OBJECT
public:
    explicit Tfrm_jxc_xs_ys_zhu(QWidget* owner);
};

extern QPointer<Tfrm_jxc_cg_yf_zhu> frm_jxc_cg_yf_zhu;
extern QPointer<Tfrm_jxc_xs_ys_zhu> frm_jxc_xs_ys_zhu;

void register_prepayment_windows();

}  // namespace tl::money
