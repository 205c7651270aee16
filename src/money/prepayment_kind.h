#pragma once
// A prepayment kind as its two windows know it: the supplier prepayment and the customer
// advance are one list and one editor, configured by what differs between them.
#include <QString>

namespace tl::money {

struct PrepaymentKind {
    QString key;                 // "jxc_cg_yf": table <key>_zhu, procedures <key>_zhu_dh, <key>_save, ...
    QString prefix;              // "CY"
    QString caption;             // list caption "采购预付款"
    QString editorCaption;       // "采购预付编辑"
    QString editorName;          // the editor's objectName "frm_jxc_cg_yf_mx"
    QString partnerTable;        // "zl_qy_gys"
    QString listPartnerLabel;    // "供方"
    QString editorPartnerLabel;  // "供应商"
    QString partnerRefusal;      // "供应商为空或不正确,请重新选择"
    QString module;              // the data module of its datasets, "DM_JXC_CG"
    QString templateFile;        // "A采购预付.frf" in rep/
    bool numberFilter = false;   // the list filters by 单号
    bool striped = false;        // the list's rows are striped
    bool enterSaves = false;     // Enter in any editor field presses 确定 (else it moves on)
    bool listApproves = false;   // the list has 审核 for its current row

    QString table() const { return key + QStringLiteral("_zhu"); }
    QString listName() const { return QStringLiteral("frm_") + table(); }
    QString listClass() const { return QStringLiteral("T") + listName(); }
    QString listQuery() const { return QStringLiteral("adoq_") + table(); }
    QString printQuery() const { return listQuery() + QStringLiteral("_print"); }
    QString layoutFile() const { return key + QStringLiteral(".ini"); }
    QString layoutDialog() const { return QStringLiteral("Tfrm_") + key + QStringLiteral("_set"); }
    QString procedure(const char* suffix) const { return key + QLatin1String(suffix); }
};

const PrepaymentKind& supplier_prepayment();
const PrepaymentKind& customer_advance();

}  // namespace tl::money
