#pragma once
// The quantities later documents take from a source document's lines, and the guards that
// keep a source standing while an approved document holds lines taken from it.
#include "platform/db/procedures.h"
#include "server/documents/document_kind.h"

#include <optional>

namespace tl::server::documents {

// Adds (`sign` 1, at approval) or takes back (-1, at reverse approval) the base quantity
// of every line of `dh` that was taken from a source line (old_dh = the source's number,
// orderid1 = the source line's orderid) to that source line's old_sl. Nothing for a kind
// without a source.
void move_source_quantities(tl::db::Connection& c, const DocumentKind& kind, const QString& dh, int sign);

// At approval of `dh`, after its quantities were moved to its source lines: refuses, naming
// the goods, when a source line now counts more taken than it holds. Nothing for a kind
// whose source does not cap it.
void refuse_beyond_source(const tl::db::ProcContext& p, const DocumentKind& kind, const QString& dh);

// Records that documents of `taker` take lines from its source kind, so that the source's
// reverse approval and deletion know where to look. Nothing for a kind without a source.
void register_taker(const DocumentKind& taker);

// At approval of `dh`: takes the lock of every source document its lines were taken from,
// in the order of their numbers, so that a source's reverse approval or deletion at the same
// moment waits and then sees this approval (or this approval sees it). Refuses when a source
// no longer exists or, for a kind whose source must stand approved, is not approved.
void hold_sources(const tl::db::ProcContext& p, const DocumentKind& kind, const QString& dh);

// Refuses while an approved document holds a line taken from `dh` (from its line `orderid`
// only, when given): reversing or deleting it would leave that document's quantities, and
// for returns its stock, without their source.
void refuse_while_taken(const tl::db::ProcContext& p, const DocumentKind& kind, const QString& dh,
                        std::optional<qint64> orderid = std::nullopt);

}  // namespace tl::server::documents
