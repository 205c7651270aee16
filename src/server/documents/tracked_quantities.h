#pragma once
// The S/N rows and size-colour cells of a document's lines, held to the lines' quantities
// before approval posts them, so that an item's S/N numbers and cells in stock stay its
// stock.
#include "platform/db/connection.h"
#include "server/documents/document_kind.h"

namespace tl::server::documents {

// For a kind that keeps S/N rows and moves stock: refuses the document while a line of S/N
// goods has filled S/N rows other than its base quantity (h_sl; the count's rows adding up
// by their directions), naming each such line, its S/N count and its quantity.
void refuse_serials_unlike_quantities(tl::db::Connection& c, const DocumentKind& kind, const QString& dh);

// For a kind that keeps cells: refuses the document while the cells of a line of
// size-colour goods do not add up to its base quantity, naming each such line, the cells'
// total and its quantity.
void refuse_cells_unlike_quantities(tl::db::Connection& c, const DocumentKind& kind, const QString& dh);

}  // namespace tl::server::documents
