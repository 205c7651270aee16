#pragma once
// What the money documents (prepayments, settlements, bank transfers, other income,
// expenses and other funds) share on the server. They keep no goods, but reuse the goods
// documents' guards and numbering (approval state, closed period, the numbers) through a
// documents::DocumentKind that names only their key, prefix, caption and number keys;
// each kind then adds its save (and its lines' delete) to the common steps.
#include "platform/db/procedures.h"
#include "server/documents/arguments.h"
#include "server/documents/document_kind.h"

#include <functional>

namespace tl::server::money {

// An id of `table` passed as `name`; `label` names it in a refusal.
documents::SaveField id_field(const char* name, const QString& table, const QString& label);

extern const documents::SaveField kDepartment;  // bmid
extern const documents::SaveField kEmployee;    // sellid
extern const documents::SaveField kAccount;     // zhid
extern const documents::SaveField kMethod;      // fsid

documents::DocumentKind money_document(const QString& key, const QString& prefix, const QString& caption,
                                       const QVector<documents::SaveField>& numberKeys = {});

// "yyyymm" of the argument `name`: its first six characters name a year and a month.
QString accounting_month(const tl::db::ProcContext& p, QAnyStringView name);

// dh, uid, rq: approves the open document whose rows of `named` (besides the operator)
// still exist.
void approve_header(tl::db::ProcContext& p, const documents::DocumentKind& d, QVector<documents::IdValue> named = {});
// dh, uid, rq: takes the approval back, outside a closed period.
void reverse_header(tl::db::ProcContext& p, const documents::DocumentKind& d);
// dh: the open document's lines go, before a save writes them again.
void delete_lines(tl::db::ProcContext& p, const documents::DocumentKind& d);

using Step = std::function<void(tl::db::ProcContext&)>;

struct MoneySteps {
    Step approve;               // empty: approve_header
    Step reverse;               // empty: reverse_header
    bool hasLines = false;      // <key>_mx, deleted with the document
    bool approvalFlag = false;  // approval takes a fourth argument, flag
};

// Registers <key>_zhu_dh, <key>_zhu_en, <key>_zhu_en_f and <key>_zhu_del (which deletes
// the open document with its lines) and the header as closable.
void register_money_document(tl::db::ProcRegistry& r, const documents::DocumentKind& d, const MoneySteps& steps);

}  // namespace tl::server::money
