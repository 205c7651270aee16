#pragma once
// What a settled kind's header says of its payable (for sales kinds, its receivable).
#include "platform/db/connection.h"
#include "server/documents/document_kind.h"

namespace tl::server::documents {

// One rule for every settled kind: paid (ss_je) and written off (dhzk_je) are the sums of
// the approved settlements' lines that name the document; what is still owed (ws_je) is
// ys_je - ss_je - dhzk_je while the document is approved, 0 while it is not. A kind
// without settlements is left alone.
void keep_payable(tl::db::Connection& c, const DocumentKind& kind, const QString& dh, bool approved);

// The totals worked out again from the lines (refresh_totals) and the payable of an
// approved document (keep_payable), in one statement.
void refresh_totals_and_payable(tl::db::Connection& c, const DocumentKind& kind, const QString& dh);

}  // namespace tl::server::documents
