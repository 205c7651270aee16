#include "sales/sales_cash.h"

#include "doccash/cash_dialog.h"

namespace tl::sales {

namespace {

using tl::doccash::CashDialogKind;
using tl::doccash::Money;

// The delivery receives the money and issues stock.
CashDialogKind delivery_cash() {
    return tl::doccash::sale_cash(QStringLiteral("Tfrm_jxc_xs_ck_xk"), QStringLiteral("现款销售"),
                                  QStringLiteral("jxc_xs_ck_zhu_xk"));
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
