#pragma once
// Other income, expenses and other funds as their window knows them: one window with a
// lines grid of kinds and amounts, configured by what differs.
#include "money/money_document_window.h"

#include <QStringList>

namespace tl::money {

struct OtherMoneyKind : MoneyDocumentKind {
    QString kindTable;      // "zl_shzhi"
    QString kindCondition;  // the kinds its lines take: "bit_sh=0"
    QString noSuchKind;     // "费用类别不存在，请重新录入！"
    bool customer = false;  // the header names a customer (客户名称)
    QStringList flags;      // the line flags: "bit_zh", "bit_lr"
    QString layoutDialog;   // 列设置's dialog; empty: none
    bool employeesFollowDepartment = false;  // 经办人员 offers the department's people only

    QString lines() const { return key + QStringLiteral("_mx"); }
    QString linesQuery() const { return QStringLiteral("adoq_") + lines(); }
    QString layoutFile() const { return key + QStringLiteral(".ini"); }
};

const OtherMoneyKind& other_income();
const OtherMoneyKind& expenses();
const OtherMoneyKind& other_funds();

}  // namespace tl::money
