#include "sales/sales_cash.h"

#include "doccash/cash_dialog.h"

namespace tl::sales {

namespace {

using tl::doccash::CashDialogKind;
using tl::doccash::Money;

// Both settle in the receivable settlements; a mouse press in any amount recalculates.
// The delivery receives the money and issues stock: it is refused while its window's
// last approval found a line short.
CashDialogKind delivery_cash() {
    CashDialogKind k;
    k.windowClass = QStringLiteral("Tfrm_jxc_xs_ck_xk");
    k.caption = QStringLiteral("现款销售");
    k.partnerLabel = QStringLiteral("客户名：");
    k.money = Money::Received;
    k.settlementHeader = QStringLiteral("jxc_xs_ss_zhu");
    k.settlementLines = QStringLiteral("jxc_xs_ss_mx");
    k.procedure = QStringLiteral("jxc_xs_ck_zhu_xk");
    k.mouseRecalc = {"Edit_fk_je", "Edit_zk_je", "Edit_shifukuan"};
    k.stockCheck = true;
    k.stockShortText = QStringLiteral("存在不够库存数量不够的信息，请检测后操作！");
    k.writeOffWarning = QStringLiteral("整单折扣金额+收款金额>应付,请重新录入");
    return k;
}

// The return pays the money back and takes stock in.
CashDialogKind return_cash() {
    CashDialogKind k = delivery_cash();
    k.windowClass = QStringLiteral("Tfrm_jxc_xs_th_xk");
    k.caption = QStringLiteral("现款销售退货");
    k.money = Money::Paid;
    k.procedure = QStringLiteral("jxc_xs_th_zhu_xk");
    k.stockCheck = false;
    k.stockShortText.clear();
    k.writeOffWarning = CashDialogKind{}.writeOffWarning;
    return k;
}

}  // namespace

void register_sales_cash_dialogs() {
    tl::doccash::register_cash_dialog(delivery_cash());
    tl::doccash::register_cash_dialog(return_cash());
}

}  // namespace tl::sales
