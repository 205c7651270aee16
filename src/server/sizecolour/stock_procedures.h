#pragma once
// The size-colour stock of one goods item, read from the cells that approved documents
// posted (jxc_kucun_cc), one column per size:
//   jxc_kucun_cc_lr (h_code, wcode): per warehouse and colour (hid, ckid, colorid, ck_name,
//     hkid, h_code, color, h_name, then the sizes), every warehouse holding some;
//   jxc_cc_kcsl_one (h_code, wcode, ck_name): per warehouse, attribute and colour (hid, ckid,
//     ck_name, hk_name, color, colorid, then the sizes), in the named warehouse only when
//     one is named.
#include "platform/db/procedures.h"

namespace tl::server::sizecolour {

void register_stock_procedures(tl::db::ProcRegistry& r);

// The size-colour stock of one goods item (the one parameter, its id), where it is not 0:
// ckid, warehouse name, hkid, attribute name, colorid, colour name, chimaid, size name and
// the quantity. The item's rows are read by its index before any name is joined, so the
// other items' movements cost nothing.
const QString& item_stock_statement();

}  // namespace tl::server::sizecolour
