#include "server/documents/source_lines.h"

namespace tl::server::documents {

void move_source_quantities(tl::db::Connection& c, const DocumentKind& kind, const QString& dh, int sign) {
    if (kind.sourceKind.isEmpty()) return;
    const QString source = kind.sourceKind + QStringLiteral("_mx");
    const QString taken = QStringLiteral(" from %1 M where M.dh = ? and M.old_dh = %2.dh and M.orderid1 = %2.orderid")
                              .arg(kind.lines(), source);
    c.exec("update " + source + " set old_sl = round(old_sl + ? * (select sum(M.h_sl)" + taken + "), 4) where exists (select 1" +
               taken + ")",
           {sign, dh, dh});
}

}  // namespace tl::server::documents
