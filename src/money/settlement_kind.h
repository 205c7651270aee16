#pragma once
// A settlement kind as its window knows it: the payable settlement (supplier) and the
// receivable settlement (customer) are one window configured by what differs.
#include "money/money_document_window.h"

#include <QStringList>

namespace tl::money {

struct SettlementKind : MoneyDocumentKind {
    QString partnerTable;      // "zl_qy_gys"
    QString partnerLabel;      // "供应商"
    QString typeLabel;         // "付款类型"
    QStringList typeItems;     // bit_yf 0 and 1: "应付冲款", "预付冲应付"
    QStringList amountTitles;  // due, settled, outstanding: "应付", "已付", "未付"
    QString paidTitle;         // "付款金额"
    QString sourceView;        // "vjxc_cg_rkth_zhu"
    QString newLineSource;     // yw_dh of a line 增加行 appends ("" or "0")
    QString sourceLink;        // the lines menu's link to the source documents: "查看采购单据"
    QString sourceMenuItem;    // the main-menu item of the register it opens: "m_910607"

    QString lines() const { return key + QStringLiteral("_mx"); }
    QString linesQuery() const { return QStringLiteral("adoq_") + lines(); }
    QString layoutFile() const { return key + QStringLiteral(".ini"); }
    QString layoutDialog() const { return QStringLiteral("Tfrm_") + key + QStringLiteral("_set"); }
    // The partner's refusals: "供应商不能为空", "请选择供应商！", "供应商为空或不正确,请重新选择".
    QString partnerEmpty() const { return partnerLabel + QStringLiteral("不能为空"); }
    QString partnerFirst() const { return QStringLiteral("请选择") + partnerLabel + QStringLiteral("！"); }
    QString partnerWrong() const { return partnerLabel + QStringLiteral("为空或不正确,请重新选择"); }
};

// The picker's candidates: the approved documents of one partner (by id, never by a part of
// its caption) whose number contains a text, ordered by number; with `hideSettled` only
// those still owing. Parameters: the partner's id, the pattern "%text%".
QString candidate_sql(const SettlementKind& kind, bool hideSettled);

const SettlementKind& payable_settlement();
const SettlementKind& receivable_settlement();

}  // namespace tl::money
