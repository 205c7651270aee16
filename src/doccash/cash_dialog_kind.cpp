/*
 * Builds the settlement settings common to sales issuing stock; the caller gives window class,
 * caption and procedure, and whatever is not set here, such as recalcOnSurface staying false,
 * keeps the struct's default.
 */
#include "doccash/cash_dialog_kind.h"

namespace tl::doccash {

CashDialogKind sale_cash(const QString& windowClass, const QString& caption, const QString& procedure) {
    CashDialogKind k;
    k.windowClass = windowClass;
    k.caption = caption;
    k.partnerLabel = QStringLiteral("客户名：");
    k.money = Money::Received;
    k.settlementHeader = QStringLiteral("jxc_xs_ss_zhu");
    k.settlementLines = QStringLiteral("jxc_xs_ss_mx");
    k.procedure = procedure;
    k.mouseRecalc = {"Edit_fk_je", "Edit_zk_je", "Edit_shifukuan"};
    k.stockCheck = true;
    k.stockShortText = QStringLiteral("存在不够库存数量不够的信息，请检测后操作！");
    k.writeOffWarning = QStringLiteral("整单折扣金额+收款金额>应付,请重新录入");
    return k;
}

}  // namespace tl::doccash
