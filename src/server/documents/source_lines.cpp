#include "server/documents/source_lines.h"

namespace tl::server::documents {

void move_source_quantities(tl::db::Connection& c, const DocumentKind& kind, const QString& dh, int sign) {
    if (kind.sourceKind.isEmpty()) return;
    const QString source = kind.sourceKind + QStringLiteral("_mx");
    c.exec("update " + source + " set old_sl = round(old_sl + ? * T.sl, 4) from (select old_dh, orderid1, sum(h_sl) sl from " +
               kind.lines() + " where dh = ? and old_dh is not null group by old_dh, orderid1) T where " + source +
               ".dh = T.old_dh and " + source + ".orderid = T.orderid1",
           {sign, dh});
}

}  // namespace tl::server::documents
