#include "server/documents/payable.h"

namespace tl::server::documents {

// The settled amounts and, approved, what is left unpaid, in one update: what is left is
// worked out from the sums the update writes.
void keep_payable(tl::db::Connection& c, const DocumentKind& kind, const QString& dh, bool approved) {
    if (kind.settlementLines.isEmpty()) return;
    if (kind.settlementHeader.isEmpty()) {
        c.exec("update " + kind.header() + " set ws_je = " + (approved ? "ys_je - ss_je - dhzk_je" : "0") +
                   " where dh = ?",
               {dh});
        return;
    }
    const auto settled = [&](const char* column) {
        return QStringLiteral("(select coalesce(sum(M.%1), 0) from %2 M join %3 S on S.dh = M.dh "
                              "where S.bit_en = 1 and M.yw_dh = ?) %1")
            .arg(QLatin1String(column), kind.settlementLines, kind.settlementHeader);
    };
    c.exec("update " + kind.header() + " set ss_je = T.fk_je, dhzk_je = T.zk_je, ws_je = " +
               (approved ? "ys_je - T.fk_je - T.zk_je" : "0") + " from (select " + settled("fk_je") + ", " +
               settled("zk_je") + ") T where dh = ?",
           {dh, dh, dh});
}

}  // namespace tl::server::documents
