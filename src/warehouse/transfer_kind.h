#pragma once
#include "docengine/document_kind.h"

namespace tl::warehouse {

// The stock transfer (调拨单, `jxc_kc_db`, numbers "DB…"): each line moves goods from its
// out side (warehouse and attribute) to its in side; the header holds the pair new lines copy.
const tl::docengine::DocumentKind& stock_transfer_kind();

}  // namespace tl::warehouse
