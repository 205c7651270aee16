#pragma once
// The header row as the guards of every document procedure read it.
#include "platform/db/procedures.h"
#include "server/documents/arguments.h"

namespace tl::server::documents {

struct HeaderState {
    bool approved = false;
    bool closed = false;
};

// The header of `dh`; refuses "单据不存在。" when there is none.
HeaderState read_header(const tl::db::ProcContext& p, const DocumentKind& kind, const QString& dh);

// Refuses a document of a closable kind that lies in a closed period.
void refuse_closed(const tl::db::ProcContext& p, const DocumentKind& kind, const HeaderState& state);

// What holds of the header of a document that may change: "bit_en = 0 and bit_jz = 0" (not
// approved and, for a closable kind, not in a closed period).
QString open_header_condition(const DocumentKind& kind);

// Refuses a change to `dh` that found it not open: no such document, the closed period, or
// `approvedRefusal`.
[[noreturn]] void refuse_closed_document(const tl::db::ProcContext& p, const DocumentKind& kind, const QString& dh,
                                         const QString& approvedRefusal);

// Runs `change` ("update <header> set ..." or "delete from <header>", to which the
// condition is appended; `params` bind its markers, dh is bound last) on the header of
// `dh` only while the document may change: not approved and, for a closable kind, not in a
// closed period. The change takes the row's lock first, so two clients never both pass.
// When it changes nothing it refuses with the reason: an id of `named` that names no row
// (the change also waits for every one to exist), no such document, the closed period,
// or `approvedRefusal`.
void change_open_header(const tl::db::ProcContext& p, const DocumentKind& kind, const QString& change,
                        QVariantList params, const QString& dh, const QString& approvedRefusal,
                        const QVector<IdValue>& named = {});

// The number of lines of `dh`.
int line_count(const tl::db::ProcContext& p, const DocumentKind& kind, const QString& dh);

}  // namespace tl::server::documents
