#pragma once
// The header's totals, which every change of the lines keeps in step.
#include "platform/db/connection.h"
#include "server/documents/document_kind.h"

namespace tl::server::documents {

// Computes the totals of `dh` again from its lines: h_je (before tax), zk_je (discount),
// t_je (tax) and ys_je (what is owed: the sum of HT_je, tax included).
void refresh_totals(tl::db::Connection& c, const DocumentKind& kind, const QString& dh);

}  // namespace tl::server::documents
