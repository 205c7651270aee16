#pragma once
// The exchange sale h_huan ("HC", 换购出库) as the server knows it.
#include "server/documents/document_kind.h"

namespace tl::server::exchange {

// Issues stock to a member customer as the sales delivery does, with the lines' points
// (fen, fen_kou) and the receivable and cash settlement of a sale, under its own tables;
// it takes no lines over from another document.
documents::DocumentKind exchange_sale();

}  // namespace tl::server::exchange
