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

// The approval state a change of a document needs: every change but the reverse approval
// needs it not approved.
enum class Needs { Unapproved, Approved };

// The closed-period guard of every document procedure (line save and delete, approval,
// reverse approval, deletion): a document of a closable kind that the period close froze
// (bit_jz = 1) refuses "本数据已经结帐，如要操作请进行反结帐。", whatever the window checked.
// It stands in the condition of the change itself (`changeable_condition`), and is told
// by `refuse_closed`, which refusing procedures ask before any other reason.
void refuse_closed(const tl::db::ProcContext& p, const DocumentKind& kind, const HeaderState& state);

// What holds of the header of a document that may change: "bit_en = 0 and bit_jz = 0" (in
// the approval state the change needs and, for a closable kind, not in a closed period).
QString changeable_condition(const DocumentKind& kind, Needs needs = Needs::Unapproved);

// Refuses a change to `dh` that found it not changeable: no such document, the closed
// period, or `stateRefusal` (the document is not in the approval state the change needs).
[[noreturn]] void refuse_unchangeable(const tl::db::ProcContext& p, const DocumentKind& kind, const QString& dh,
                                      const QString& stateRefusal);

// Runs `change` ("update <header> set ..." or "delete from <header>", to which the
// condition is appended; `params` bind its markers, dh is bound last) on the header of
// `dh` only while the document may change (`changeable_condition` with `needs`). The
// change takes the row's lock first, so two clients, or a client and the period close,
// never both pass. When it changes nothing it refuses with the reason: an id of `named`
// that names no row (the change also waits for every one to exist), no such document, the
// closed period, or `stateRefusal`.
void change_open_header(const tl::db::ProcContext& p, const DocumentKind& kind, const QString& change,
                        QVariantList params, const QString& dh, const QString& stateRefusal,
                        const QVector<IdValue>& named = {}, Needs needs = Needs::Unapproved);

// The number of lines of `dh`.
int line_count(const tl::db::ProcContext& p, const DocumentKind& kind, const QString& dh);

}  // namespace tl::server::documents
