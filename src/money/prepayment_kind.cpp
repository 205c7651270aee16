/*
 * Builds the two configurations that turn one list window and one editor into the supplier
 * prepayment and the customer advance. Each function fills its own local static on the first call
 * and returns the same object afterwards, so windows can hold it by reference for as long as the
 * program runs.
 */
#include "money/prepayment_kind.h"

namespace tl::money {

const PrepaymentKind& supplier_prepayment() {
    static const PrepaymentKind kind = [] {
        PrepaymentKind k;
        k.key = QStringLiteral("jxc_cg_yf");
        k.prefix = QStringLiteral("CY");
        k.caption = QStringLiteral("采购预付款");
        k.editorCaption = QStringLiteral("采购预付编辑");
        k.editorName = QStringLiteral("frm_jxc_cg_yf_mx");
        k.partnerTable = QStringLiteral("zl_qy_gys");
        k.listPartnerLabel = QStringLiteral("供方");
        k.editorPartnerLabel = QStringLiteral("供应商");
        k.partnerRefusal = QStringLiteral("供应商为空或不正确,请重新选择");
        k.module = QStringLiteral("DM_JXC_CG");
        k.templateFile = QStringLiteral("A采购预付.frf");
        // The other two flags stay false here, so this list gets no 审核 button.
        k.numberFilter = true;
        k.striped = true;
        return k;
    }();
    return kind;
}

const PrepaymentKind& customer_advance() {
    static const PrepaymentKind kind = [] {
        PrepaymentKind k;
        k.key = QStringLiteral("jxc_xs_ys");
        k.prefix = QStringLiteral("XS");
        k.caption = QStringLiteral("预收管理");
        k.editorCaption = QStringLiteral("预收管理编辑");
        k.editorName = QStringLiteral("frm_jxc_xs_ys_mx");
        k.partnerTable = QStringLiteral("zl_qy_kehu");
        k.listPartnerLabel = QStringLiteral("客户");
        k.editorPartnerLabel = QStringLiteral("客户");
        k.partnerRefusal = QStringLiteral("客户为空或不正确,请重新选择");
        k.module = QStringLiteral("DM_JXC_XS");
        k.templateFile = QStringLiteral("A销售预收.frf");
        // numberFilter and striped stay false, so this list has no 单号 box and its number_ pointer
        // stays null.
        k.enterSaves = true;
        k.listApproves = true;
        return k;
    }();
    return kind;
}

}  // namespace tl::money
