#pragma once
// The production documents as the server knows them: goods documents without a partner,
// numbered by the department and the employee of their header, which every line repeats.
#include "server/documents/document_kind.h"

namespace tl::server::production {

// A kind without partner, numbered by the department and employee of its header.
documents::DocumentKind production_kind(const char* key, const char* prefix, const char* caption);

// The line with its unit, the header's date, people (kept on the header and named by every
// line and the stock rows it posts), summary and kind text, the formula parameters and the
// line key. There is no discount and no tax: the amount with tax is the amount.
QVector<documents::SaveField> production_line_fields();
// The source a copied line names (old_dh) and the quantity it was copied with (old_sl).
QVector<documents::SaveField> source_line_fields();

// The material issue jxc_ling ("LY", 领用管理): issues stock to production; its approval's
// flag 1 prices the lines at the cost of the batches they took, 0 keeps the typed prices.
documents::DocumentKind material_issue();

// The material return jxc_ltui ("LT", 退还管理): brings goods back from production as new
// batches, a line taken from an issue line at the cost that line took them out with; it
// takes back at most what the approved issue line gave less earlier returns.
documents::DocumentKind material_return();

// The production receipt jxc_scrk ("SR", 产品入仓): receives products as new batches at the
// line's price, which the window derives from the line's four cost parts.
documents::DocumentKind production_receipt();

}  // namespace tl::server::production
