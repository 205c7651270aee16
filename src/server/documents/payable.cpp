#include "server/documents/payable.h"

#include "server/documents/totals.h"

namespace tl::server::documents {

namespace {

// The settled amounts as a subquery S (fk_je, zk_je) of the approved settlements' lines
// naming the document its two parameters name.
QString settled(const DocumentKind& kind) {
    const auto sum = [&](const char* column) {
        return QStringLiteral(
                   "(select coalesce(sum(M.%1), 0) from %2 M join %3 S on S.dh = M.dh "
                   "where S.bit_en = 1 and M.yw_dh = ?) %1")
            .arg(QLatin1String(column), kind.settlementLines, kind.settlementHeader);
    };
    return "(select " + sum("fk_je") + ", " + sum("zk_je") + ") S";
}

// The header's settled amounts from S.
QString settled_sets() {
    return "ss_je = " + kept_amount(QStringLiteral("S.fk_je")) +
           ", dhzk_je = " + kept_amount(QStringLiteral("S.zk_je"));
}

}  // namespace

// The settled amounts and, approved, what is left unpaid, in one update: what is left is
// worked out from the sums the update writes.
void keep_payable(tl::db::Connection& c, const DocumentKind& kind, const QString& dh, bool approved) {
    if (kind.settlementLines.isEmpty()) return;
    if (kind.settlementHeader.isEmpty()) {
        c.exec("update " + kind.header() + " set ws_je = " + (approved ? kept_amount("ys_je - ss_je - dhzk_je") : "0") +
                   " where dh = ?",
               {dh});
        return;
    }
    c.exec("update " + kind.header() + " set " + settled_sets() + ", ws_je = " +
               (approved ? kept_amount("ys_je - S.fk_je - S.zk_je") : "0") + " from " + settled(kind) + " where dh = ?",
           {dh, dh, dh});
}

// Both in one update: what is left unpaid is worked out from the new total, which the
// update's own ys_je does not yet hold.
void refresh_totals_and_payable(tl::db::Connection& c, const DocumentKind& kind, const QString& dh) {
    if (kind.settlementLines.isEmpty()) return refresh_totals(c, kind, dh);
    const TotalsUpdate totals = totals_update(kind);
    const QString update = "update " + kind.header() + " set " + totals.sets + ", ";
    if (kind.settlementHeader.isEmpty())
        c.exec(update + "ws_je = " + kept_amount(totals.owed + " - ss_je - dhzk_je") + " from " + totals.from +
                   " where dh = ?",
               {dh, dh});
    else
        c.exec(update + settled_sets() + ", ws_je = " + kept_amount(totals.owed + " - S.fk_je - S.zk_je") + " from " +
                   totals.from + ", " + settled(kind) + " where dh = ?",
               {dh, dh, dh, dh});
    refuse_totals_beyond_columns(c, kind, dh);
}

}  // namespace tl::server::documents
