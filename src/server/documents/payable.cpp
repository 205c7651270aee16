#include "server/documents/payable.h"

namespace tl::server::documents {

namespace {

void sum_settlements(tl::db::Connection& c, const DocumentKind& kind, const QString& dh) {
    const auto settled = [&](const char* column) {
        return QStringLiteral("(select coalesce(sum(M.%1), 0) from %2 M join %3 S on S.dh = M.dh "
                              "where S.bit_en = 1 and M.yw_dh = %4.dh)")
            .arg(QLatin1String(column), kind.settlementLines, kind.settlementHeader, kind.header());
    };
    c.exec("update " + kind.header() + " set ss_je = " + settled("fk_je") + ", dhzk_je = " + settled("zk_je") +
               " where dh = ?",
           {dh});
}

}  // namespace

void keep_payable(tl::db::Connection& c, const DocumentKind& kind, const QString& dh, bool approved) {
    if (kind.settlementLines.isEmpty()) return;
    if (!kind.settlementHeader.isEmpty()) sum_settlements(c, kind, dh);
    c.exec("update " + kind.header() + " set ws_je = " + (approved ? "ys_je - ss_je - dhzk_je" : "0") +
               " where dh = ?",
           {dh});
}

}  // namespace tl::server::documents
