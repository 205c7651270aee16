#pragma once
// The guards of a reverse approval that a document window asks before its question. Each
// is one function: the reverse approval runs it under the document's lock, and a read-only
// procedure runs it for the window (jxc_doc_<guard>_guard(kind, dh)), so that the rule and
// its refusal are written once and the window shows the server's own words.
#include "platform/db/procedures.h"
#include "server/documents/document_kind.h"

#include <memory>

namespace tl::server::documents {

// A voucher was made from the document (cpz_zhu.yw_dh), for a kind guarded by vouchers.
void refuse_voucher_made(const tl::db::ProcContext& p, const DocumentKind& kind, const QString& dh);
// A settlement line names the document, for a settled kind: the kind's settlement refusal.
void refuse_settled(const tl::db::ProcContext& p, const DocumentKind& kind, const QString& dh);
// Something was issued from a batch the document's approval made.
void refuse_batches_drawn(const tl::db::ProcContext& p, const DocumentKind& kind, const QString& dh);

// Makes the kind's guards answerable by its key; the lines whose batches count are `kind`'s.
void register_reverse_guards(std::shared_ptr<const DocumentKind> kind);

// The read-only check procedures, one per guard; the last one also asks
// refuse_while_taken (source_lines.h).
void register_reverse_guard_checks(tl::db::ProcRegistry& r);

}  // namespace tl::server::documents
