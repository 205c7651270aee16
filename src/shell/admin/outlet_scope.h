#pragma once
// What the signed-in outlet (cur_wid, cur_wcode) reaches, as SQL for the document and
// report windows. The outlet's key and code come from the sign-in, never from typing,
// and are checked to be digits before they go into the text.
#include <QString>

namespace tl::shell {

// The warehouses the signed-in outlet may use: those given to it (zl_wdck) when it has
// any, else every warehouse; disabled ones never. Columns `autoid`, `name` and `zhi` (the
// name again, for a grid column's pick list); in warehouse order.
QString outlet_warehouse_sql();

// The outlets whose rows the signed-in outlet sees: itself and every outlet below it
// (the codes that begin with its code). A subquery of their autoids:
//   "select ... from jxc_cg_rk_zhu where wid in (" + visible_outlets_sql() + ")"
QString visible_outlets_sql();

}  // namespace tl::shell
