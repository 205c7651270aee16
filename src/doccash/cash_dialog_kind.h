#pragma once
// What makes one cash-settlement dialog: its captions, where the settlement of its
// document is recorded, the procedure that settles and approves, which edits recalculate
// the change on a mouse press, and whether it needs the document's stock. One dialog
// (cash_dialog.h) serves every member: purchase receipt and return, sales delivery and
// return, exchange sale. The document's own tables are its window's kind's.
#include <QString>
#include <QStringList>

namespace tl::doccash {

// Which way the money goes: the labels of the amounts say it.
enum class Money {
    Paid,      // "应付：", "付款金额：", "实付："
    Received,  // "应收：", "收款金额：", "实收："
};

struct CashDialogKind {
    QString windowClass;   // "Tfrm_jxc_cg_rk_xk"; the dialog's objectName drops the "T"
    QString caption;       // "现款结算"
    QString partnerLabel;  // "供应商："
    Money money = Money::Paid;
    QString settlementHeader;  // "jxc_cg_yy_zhu": account zhid and method fsid
    QString settlementLines;   // "jxc_cg_yy_mx": yw_dh, zk_je, fk_je, bit_xk
    QString procedure;         // "jxc_cg_rk_zhu_xk"
    // The amount edits in which a mouse press recalculates the change, and whether a
    // press on the dialog's own surface does too.
    QStringList mouseRecalc = {"Edit_fk_je", "Edit_shifukuan"};
    bool recalcOnSurface = false;
    // An issuing kind: a settlement refused for stock lists the short lines in the window, as
    // its approval does.
    bool stockCheck = false;
    // Refused with this while the window's last approval found a line short of stock
    // (stock_short); empty: the stock check alone decides.
    QString stockShortText;
    // Written off and paid together above the amount due.
    QString writeOffWarning = QStringLiteral("整单折扣金额+付款金额>应付,请重新录入");
};

// A sale settled in the receivables that issues stock (the sales delivery, the exchange
// sale): any amount edit recalculates on a mouse press, and it is refused while the
// window's last approval found a line short.
CashDialogKind sale_cash(const QString& windowClass, const QString& caption, const QString& procedure);

}  // namespace tl::doccash
