#pragma once
// The production documents as the window engine knows them.
#include "docengine/document_kind.h"

namespace tl::production {

// The material issue (领用管理, jxc_ling, "LY"): goods an employee of a department takes out
// for production; approval checks the stock first and prices the lines at the system cost
// when its check box says so.
const tl::docengine::DocumentKind& material_issue_kind();

// The material return (退还管理, jxc_ltui, "LT"): goods brought back from production, by hand
// or taken over from an approved issue (选择领用单); they enter stock as batches, which may
// not be taken back once something was issued from them.
const tl::docengine::DocumentKind& material_return_kind();

// The production receipt (产品入仓单, jxc_scrk, "SR"): finished products received as batches,
// each line priced from its four cost parts.
const tl::docengine::DocumentKind& production_receipt_kind();

}  // namespace tl::production
