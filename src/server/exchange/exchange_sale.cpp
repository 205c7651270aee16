/*
 * Builds the exchange sale's kind as a copy of the sales delivery's with a few fields replaced, so
 * changes to sales_delivery() carry over here.
 */
#include "server/exchange/exchange_sale.h"

#include "server/sales/sales_kinds.h"

namespace tl::server::exchange {

documents::DocumentKind exchange_sale() {
    documents::DocumentKind k = sales::sales_delivery();
    k.key = QStringLiteral("h_huan");
    k.prefix = QStringLiteral("HC");
    k.caption = QStringLiteral("换购出库");
    k.sourceKind.clear();
    k.cashPaidCaption = QStringLiteral("收款金额");
    return k;
}

}  // namespace tl::server::exchange
