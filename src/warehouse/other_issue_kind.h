#pragma once
// The other issue (其他出库, jxc_qtchu, "QC"): goods leaving the warehouses outside sales,
// under an in/out kind of issue and a reason; approval prices them at the system cost when
// its check box says so.
#include "docengine/document_kind.h"

namespace tl::warehouse {

const tl::docengine::DocumentKind& other_issue_kind();

}  // namespace tl::warehouse
