/*
 * Writes the lines of an other-money document by deleting what is stored and sending the grid's
 * rows as parallel lists in a single procedure call. It opens no transaction itself, so the two
 * steps stand or fall together only if the caller holds one.
 */
#include "money/other_money_lines.h"

#include "platform/db/dataset.h"
#include "platform/db/named_call.h"
#include "platform/db/procedures.h"
#include "platform/db/value_text.h"

namespace tl::money {

void write_other_money_lines(tl::db::Connection& c, const OtherMoneyKind& kind, const QString& dh,
                             const OtherMoneyHeader& header, const tl::db::Dataset& lines) {
    tl::db::call(c, kind.procedure("_mx_del"), {dh});
    // every line in one call: the line's values as lists, the header's once
    QVariantList kinds, amounts, memos;
    // One list per flag, each with one entry per row: two flags and three lines give two lists of
    // three.
    QVector<QVariantList> flags(kind.flags.size());
    for (int row = 0; row < lines.recordCount(); ++row) {
        // Every list grows once per row, so the same index means the same line in all of them.
        kinds << lines.value(row, "kindid");
        amounts << tl::db::heldNumber(lines.value(row, "je"));
        memos << lines.value(row, "memo").toString();
        for (int f = 0; f < kind.flags.size(); ++f) flags[f] << lines.value(row, kind.flags[f]).toInt();
    }
    // The delete has already run, so an empty grid leaves the document without lines.
    if (kinds.isEmpty()) return;
    tl::db::NamedArgs args{{"dh", dh},
                           {"kindid", kinds},
                           {"je", amounts},
                           {"memo", memos},
                           {"bmid", header.department},
                           {"sellid", header.employee},
                           {"fp_no", header.invoice},
                           {"zhaiyao", header.summary},
                           {"zhid", header.account},
                           {"fsid", header.method},
                           {"yw_kind", kind.caption}};
    // Sent only where the kind has a customer; the other kinds' calls carry no kid argument.
    if (kind.customer) args.pairs.append({QStringLiteral("kid"), header.customer});
    for (int f = 0; f < kind.flags.size(); ++f) args.pairs.append({kind.flags[f], flags[f]});
    tl::db::call(c, kind.procedure("_save_lines"), args);
}

}  // namespace tl::money
