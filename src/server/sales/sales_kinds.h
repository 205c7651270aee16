#pragma once
// The sales document kinds as the server knows them. The customer is their partner.
#include "server/documents/document_kind.h"

namespace tl::server::sales {

// The sales quotation jxc_xs_bj ("XB", 销售报价): moves neither stock nor money.
documents::DocumentKind sales_quotation();

// The sales order jxc_xs_yd ("XD", 销售订单): moves neither stock nor money; the time
// argument of its approval and reverse approval is the delivery date (jh_rq).
documents::DocumentKind sales_order();

// The sales delivery jxc_xs_ck ("XC", 销售出库): issues stock, takes lines over from sales
// orders, is owed its ys_je by the customer.
documents::DocumentKind sales_delivery();

// The sales return jxc_xs_th ("XT", 销售退货): receives stock, takes lines over from
// deliveries, lowers what the customer owes by its ys_je.
documents::DocumentKind sales_return();

}  // namespace tl::server::sales
