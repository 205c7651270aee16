#pragma once
// Other income (a_qtsr), expenses (a_fykz) and other funds (a_qtkx): a header with the
// money account and method and lines of one kind and amount each. One set of procedures
// serves the three through their descriptors: <key>_zhu_dh, <key>_mx_del, <key>_save (one
// line and the header; the header's je stays the total of the lines), <key>_zhu_en,
// <key>_zhu_en_f, <key>_zhu_del.
#include "platform/db/procedures.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace tl::server::money {

struct OtherMoneyKind {
    QString key;            // "a_fykz": tables <key>_zhu, <key>_mx
    QString prefix;         // "FY"
    QString caption;        // "费用开支"
    QString kindTable;      // "zl_shzhi"
    QString kindCondition;  // the kinds a line may name: "bit_sh = 0"
    QString kindLabel;      // "费用类别"
    bool customer = false;  // the save takes a customer (kid)
    QStringList flags;      // the line flags the save takes: "bit_zh", "bit_lr"
};

const QVector<OtherMoneyKind>& other_money_kinds();

void register_other_money(tl::db::ProcRegistry& r);

}  // namespace tl::server::money
