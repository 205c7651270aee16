#include "money/other_money_lines.h"

#include "platform/db/dataset.h"
#include "platform/db/named_call.h"
#include "platform/db/procedures.h"

namespace tl::money {

void write_other_money_lines(tl::db::Connection& c, const OtherMoneyKind& kind, const QString& dh,
                             const OtherMoneyHeader& header, const tl::db::Dataset& lines) {
    tl::db::call(c, kind.procedure("_mx_del"), {dh});
    QStringList names = {"dh", "kindid", "je", "bmid", "sellid", "memo"};
    if (kind.customer) names << "kid";
    names << "fp_no"
          << "zhaiyao"
          << "zhid"
          << "fsid"
          << "yw_kind";
    names += kind.flags;
    // every line in one call: the line's values as lists, the header's once
    QVariantList kinds, amounts, memos;
    QVector<QVariantList> flags(kind.flags.size());
    for (int row = 0; row < lines.recordCount(); ++row) {
        kinds << lines.value(row, "kindid");
        amounts << lines.value(row, "je").toDouble();
        memos << lines.value(row, "memo").toString();
        for (int f = 0; f < kind.flags.size(); ++f) flags[f] << lines.value(row, kind.flags[f]).toInt();
    }
    if (kinds.isEmpty()) return;
    QVariantList values = {dh, QVariant(kinds), QVariant(amounts), header.department, header.employee, QVariant(memos)};
    if (kind.customer) values << header.customer;
    values << header.invoice << header.summary << header.account << header.method << kind.caption;
    for (const QVariantList& column : flags) values << QVariant(column);
    tl::db::NamedCall(kind.procedure("_save_lines"), names)(c, values);
}

}  // namespace tl::money
