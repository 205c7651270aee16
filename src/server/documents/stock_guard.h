#pragma once
// The approval's stock check (stock/short_keys.h) asked alone, for a window that shows what is
// short before its question: jxc_doc_stock_guard(kind, dh), a read-only procedure that reads
// the lines and their keys' open batches as the approval's draw does and raises the same
// StockShortage. The approval checks again under its locks of the goods.
#include "platform/db/procedures.h"
#include "server/documents/document_kind.h"

#include <memory>

namespace tl::server::documents {

// Makes the stock check of `kind` (the set of lines that leaves stock) answerable by its key.
void register_stock_guard(std::shared_ptr<const DocumentKind> kind);

void register_stock_guard_check(tl::db::ProcRegistry& r);

}  // namespace tl::server::documents
