#include "purchasing/purchase_cash.h"

#include "doccash/cash_dialog.h"

namespace tl::purchasing {

namespace {

using tl::doccash::CashDialogKind;

// Both settle in the payable settlements.
CashDialogKind receipt_cash() {
    CashDialogKind k;
    k.windowClass = QStringLiteral("Tfrm_jxc_cg_rk_xk");
    k.caption = QStringLiteral("现款结算");
    k.partnerLabel = QStringLiteral("供应商：");
    k.settlementHeader = QStringLiteral("jxc_cg_yy_zhu");
    k.settlementLines = QStringLiteral("jxc_cg_yy_mx");
    k.procedure = QStringLiteral("jxc_cg_rk_zhu_xk");
    return k;
}

// The return takes money back: its labels say what is received, and it issues stock.
CashDialogKind return_cash() {
    CashDialogKind k = receipt_cash();
    k.windowClass = QStringLiteral("Tfrm_jxc_cg_th_xk");
    k.caption = QStringLiteral("现款退货");
    k.money = tl::doccash::Money::Received;
    k.procedure = QStringLiteral("jxc_cg_th_zhu_xk");
    k.mouseRecalc = {"Edit_fk_je", "Edit_zk_je", "Edit_shifukuan"};
    k.recalcOnSurface = true;
    k.stockCheck = true;
    return k;
}

}  // namespace

void register_purchase_cash_dialogs() {
    tl::doccash::register_cash_dialog(receipt_cash());
    tl::doccash::register_cash_dialog(return_cash());
}

}  // namespace tl::purchasing
