#pragma once
// The warehouse document kinds as the server knows them: the stock transfer, the stock
// count, the other receipt and the other issue.
#include "server/documents/document_kind.h"

namespace tl::server::warehouse {

// The other receipt jxc_qtru ("QR", 其他入库): receives stock outside purchasing, a new
// batch per line at its price; names an in/out kind (churuid), a reason that must not be
// empty, a department and a handling employee on its header.
documents::DocumentKind other_receipt();

// The other issue jxc_qtchu ("QC", 其他出库): issues stock outside sales, naming its kind,
// reason and people as the receipt does; its approval's flag 1 prices the lines at the
// cost of the batches they took ("以系统成本价作为其他出库单价"), 0 keeps the typed prices.
documents::DocumentKind other_issue();

}  // namespace tl::server::warehouse
