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
    const tl::db::NamedCall save(kind.procedure("_save"), names);
    for (int row = 0; row < lines.recordCount(); ++row) {
        QVariantList values = {dh,
                               lines.value(row, "kindid"),
                               lines.value(row, "je").toDouble(),
                               header.department,
                               header.employee,
                               lines.value(row, "memo").toString()};
        if (kind.customer) values << header.customer;
        values << header.invoice << header.summary << header.account << header.method << kind.caption;
        for (const QString& flag : kind.flags) values << lines.value(row, flag).toInt();
        save(c, values);
    }
}

}  // namespace tl::money
