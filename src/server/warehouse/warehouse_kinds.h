#pragma once
// The warehouse document kinds as the server knows them: the stock transfer, the stock
// count, the other receipt and the other issue.
#include "server/documents/document_kind.h"

namespace tl::server::warehouse {}  // namespace tl::server::warehouse
