#pragma once
// The other receipt (其他入库, jxc_qtru, "QR"): goods entering the warehouses outside
// purchasing, under an in/out kind of receipt and a reason.
#include "docengine/document_kind.h"

namespace tl::warehouse {

const tl::docengine::DocumentKind& other_receipt_kind();

}  // namespace tl::warehouse
