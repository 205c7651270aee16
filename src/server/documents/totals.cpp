#include "server/documents/totals.h"

namespace tl::server::documents {

void refresh_totals(tl::db::Connection& c, const DocumentKind& kind, const QString& dh) {
    const QString header = kind.header();
    const QString lines = kind.totalsLines.isEmpty() ? kind.lines() : kind.totalsLines;
    const auto sum = [&](const char* total, const char* column) {
        return QStringLiteral("%1 = (select coalesce(sum(M.%2), 0) from %3 M where M.dh = %4.dh)")
            .arg(QLatin1String(total), QLatin1String(column), lines, header);
    };
    c.exec("update " + header + " set " + sum("h_je", "h_je") + ", " + sum("zk_je", "zk_je") + ", " +
               sum("t_je", "t_je") + ", " + sum("ys_je", "HT_je") + " where dh = ?",
           {dh});
}

}  // namespace tl::server::documents
