#pragma once
// Supplier prepayments and customer advances: header-only money documents, one amount
// paid to or received from one partner. One set of procedures serves both kinds through
// their descriptors: <key>_zhu_dh, <key>_save, <key>_zhu_en, <key>_zhu_en_f, <key>_zhu_del.
#include "platform/db/procedures.h"

#include <QString>
#include <QVector>

namespace tl::server::money {

struct PrepaymentKind {
    QString key;           // "jxc_cg_yf": table <key>_zhu
    QString prefix;        // "CY"
    QString caption;       // "采购预付款"
    QString partnerTable;  // "zl_qy_gys"
    QString partnerLabel;  // "供应商": what a refusal calls the partner
};

const QVector<PrepaymentKind>& prepayment_kinds();

void register_prepayments(tl::db::ProcRegistry& r);

}  // namespace tl::server::money
