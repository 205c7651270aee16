#pragma once
// The bodies of a goods-document kind's procedures; register_document_kind binds them to
// the kind's names. Each runs inside its call's transaction and refuses by p.fail.
#include "platform/db/procedures.h"
#include "server/documents/document_kind.h"

namespace tl::server::documents {

// <kind>_zhu_dh(<number keys>, rq, wid, uid, my_head, dh output): a new number, prefix +
// date + the kind's next sequence number, never given before (even after a delete); the
// header row is inserted with it.
void number_document(tl::db::ProcContext& p, const DocumentKind& kind);
// Prefix, date and sequence: "CR20240310" + "0007". The sequence runs on across days, so a
// number is unique by its sequence alone.
QString document_number(const QString& prefix, const QString& rq, qint64 sequence);
QVector<tl::db::ProcParam> number_parameters(const DocumentKind& kind);

// <kind>_mx_del(dh, orderid): deletes the line with its S/N rows and size-colour cells.
void delete_line(tl::db::ProcContext& p, const DocumentKind& kind);

// <kind>_zhu_en(dh, uid, time[, flag]) and <kind>_zhu_en_f(dh, uid, time).
void approve_document(tl::db::ProcContext& p, const DocumentKind& kind);
void reverse_approval(tl::db::ProcContext& p, const DocumentKind& kind);
// What <kind>_zhu_en does to `dh` once its arguments are read: the refusals, the totals,
// the payable, the source quantities and the stock; for procedures that approve as part
// of their work.
void approve(tl::db::ProcContext& p, const DocumentKind& kind, const QString& dh, qint64 uid, const QString& time);

// <kind>_zhu_xk(yw_dh, rq, rq_ym, wid, uid, kid, bmid, sellid, zhid, fsid, zk_je, fk_je,
// shifukuan, zhaoling): approves the document and records its cash settlement, for kinds
// with a settlement header.
void settle_in_cash(tl::db::ProcContext& p, const DocumentKind& kind);
QVector<tl::db::ProcParam> cash_settlement_parameters(const DocumentKind& kind);

// <kind>_zhu_del(dh): the header, lines, S/N rows and size-colour cells; an empty number
// (a document never saved) deletes nothing.
void delete_document(tl::db::ProcContext& p, const DocumentKind& kind);

}  // namespace tl::server::documents
