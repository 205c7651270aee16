#pragma once
// What makes one cash-settlement dialog: its captions, where the settlement of its
// document is recorded, the procedure that settles and approves, which edits recalculate
// the change on a mouse press, and whether it needs the document's stock. One dialog
// (cash_dialog.h) serves every member: purchase receipt and return, sales delivery and
// return. The document's own tables are its window's kind's.
#include <QString>
#include <QStringList>

namespace tl::doccash {

struct CashDialogKind {
    QString windowClass;      // "Tfrm_jxc_cg_rk_xk"; the dialog's objectName drops the "T"
    QString caption;          // "现款结算"
    QString partnerLabel;     // "供应商："
    QString dueLabel;         // "应付："
    QString paidLabel;        // "付款金额："
    QString handedOverLabel;  // "实付："
    QString note;             // "说明：实付和找零为客户起计算作用"
    QString settlementHeader; // "jxc_cg_yy_zhu": account zhid and method fsid
    QString settlementLines;  // "jxc_cg_yy_mx": yw_dh, zk_je, fk_je, bit_xk
    QString procedure;        // "jxc_cg_rk_zhu_xk"
    // The amount edits in which a mouse press recalculates the change, and whether a
    // press on the dialog's own surface does too.
    QStringList mouseRecalc = {"Edit_fk_je", "Edit_shifukuan"};
    bool recalcOnSurface = false;
    // An issuing kind: refused while the window's last approval found a line short of stock.
    bool stockCheck = false;
    // Written off and paid together above the amount due.
    QString writeOffWarning = QStringLiteral("整单折扣金额+付款金额>应付,请重新录入");
};

}  // namespace tl::doccash
