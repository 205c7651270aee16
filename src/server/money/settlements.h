#pragma once
// Payable and receivable settlements: a header naming the partner, the type (bit_yf: 0
// with money through an account and method, 1 against the partner's prepayments or
// advances) and one line per settled goods document. One set of procedures serves both
// kinds: <key>_zhu_dh, <key>_mx_del, <key>_save (one line and the header), <key>_zhu_en,
// <key>_zhu_en_f, <key>_zhu_del. Approval settles no source beyond what it owes, whatever
// other settlements approve at the same moment.
#include "platform/db/decimal_digits.h"
#include "platform/db/procedures.h"
#include "server/documents/document_kind.h"

#include <QString>
#include <QVector>

namespace tl::server::money {

struct SettlementKind {
    QString key;           // "jxc_cg_yy": tables <key>_zhu, <key>_mx
    QString prefix;        // "YY"
    QString caption;       // "应付冲款单"
    QString partnerTable;  // "zl_qy_gys"
    QString partnerLabel;  // "供应商"
    QString sourceView;    // "vjxc_cg_rkth_zhu"
    // The goods kinds it settles, whose payable each approval keeps.
    QVector<documents::DocumentKind> sources;
    QString prepayments;     // "jxc_cg_yf_zhu": what type 1 draws on
    QString prepaymentName;  // "预付款" (a customer's: "预收款"), as refusals name it
};

const QVector<SettlementKind>& settlement_kinds();

// What the partner's approved prepayments (advances) leave after every approved
// settlement against them drew on them; negative when they drew more.
tl::db::DecimalDigits prepayment_left(const tl::db::ProcContext& p, const SettlementKind& kind, qint64 kid);

void register_settlements(tl::db::ProcRegistry& r);

}  // namespace tl::server::money
