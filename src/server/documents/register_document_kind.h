#pragma once
// Registers a goods-document kind's procedures from its descriptor.
#include "platform/db/procedures.h"
#include "server/documents/document_kind.h"

namespace tl::server::documents {

// <key>_zhu_dh, <key>_save, <key>_mx_del, <key>_zhu_en, <key>_zhu_en_f and <key>_zhu_del,
// <key>_zhu_xk for a kind settled in cash, and the S/N and size-colour procedures of a
// kind that keeps them (<key>_xlh_save, <key>_cc_lr, ...), all served by the one implementation
// configured by `kind`; a closable kind's header joins the period close, and the outlet
// and operators its header and settlement header name are references (references.h), and
// its reverse-approval guards answer by its key (reverse_guards.h).
void register_document_kind(tl::db::ProcRegistry& r, DocumentKind kind);

// The parameters of <key>_save, each checked against the column it is stored in.
QVector<tl::db::ProcParam> line_save_parameters(const DocumentKind& kind);

// Every kind registered so far, in the order of registration.
QVector<const DocumentKind*> registered_document_kinds();

// Registers every master row that the `Id` fields of the kind's number keys and save
// fields name (server/references.h), for a kind registered without register_document_kind.
void register_master_references(const DocumentKind& kind);

}  // namespace tl::server::documents
