#pragma once
// The two settlement windows under their class names.
#include "money/settlement_window.h"

#include <QPointer>

namespace tl::money {

// "应付冲款单": what suppliers are paid against their receipts and returns.
class Tfrm_jxc_cg_yy_zhu : public SettlementWindow {
    Q_OBJECT
public:
    explicit Tfrm_jxc_cg_yy_zhu(QWidget* owner);
};

// "应收冲款单": what customers pay against their deliveries and returns.
class Tfrm_jxc_xs_ss_zhu : public SettlementWindow {
    Q_OBJECT
public:
    explicit Tfrm_jxc_xs_ss_zhu(QWidget* owner);
};

extern QPointer<Tfrm_jxc_cg_yy_zhu> frm_jxc_cg_yy_zhu;
extern QPointer<Tfrm_jxc_xs_ss_zhu> frm_jxc_xs_ss_zhu;

void register_settlement_windows();

}  // namespace tl::money
