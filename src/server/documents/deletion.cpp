/*
 * Deletes one line or a whole document, from the details inward. Both paths go through
 * change_open_header first, then check whether later documents have taken from the lines, and only
 * then remove details and lines. A refusal after the header statement must undo it, so each call
 * needs one transaction around it.
 */
#include "server/documents/document_procedures.h"
#include "server/documents/document_state.h"
#include "server/documents/refusals.h"
#include "server/documents/source_lines.h"
#include "server/documents/totals.h"

namespace tl::server::documents {

namespace {

// The S/N rows and size-colour cells of the lines `lines` selects ("dh = ?" and more).
void delete_details(tl::db::Connection& c, const DocumentKind& kind, const QString& lines, const QVariantList& params) {
    QStringList tables{kind.cells()};
    if (kind.keepsSerials) tables << kind.serials();
    // Details are found through their line's autoid, so this has to run while the lines still
    // exist.
    for (const QString& table : tables)
        c.exec("delete from " + table + " where mxid in (select autoid from " + kind.lines() + " where " + lines + ")",
               params);
}

}  // namespace

void delete_line(tl::db::ProcContext& p, const DocumentKind& kind) {
    const QString dh = p.text("dh");
    bool isNumber = false;
    const qint64 orderid = p.text("orderid").toLongLong(&isNumber);
    if (!isNumber) p.fail(QStringLiteral("“orderid”的值“%1”不是数字。").arg(p.text("orderid")));
    const QVariantList line{dh, orderid};
    // Assigning bit_en to itself changes no value, but as an update it still locks the header row
    // for the rest of the transaction.
    change_open_header(p, kind, "update " + kind.header() + " set bit_en = bit_en", {}, dh, kApprovedDocument);
    refuse_while_taken(p, kind, dh, orderid);
    delete_details(p.conn, kind, QStringLiteral("dh = ? and orderid = ?"), line);
    p.conn.exec("delete from " + kind.lines() + " where dh = ? and orderid = ?", line);
    refresh_totals(p.conn, kind, dh);
}

void delete_document(tl::db::ProcContext& p, const DocumentKind& kind) {
    const QString dh = p.text("dh");
    if (dh.isEmpty()) return;
    change_open_header(p, kind, "delete from " + kind.header(), {}, dh, kApprovedDocument);
    refuse_while_taken(p, kind, dh);
    delete_details(p.conn, kind, QStringLiteral("dh = ?"), {dh});
    p.conn.exec("delete from " + kind.lines() + " where dh = ?", {dh});
}

}  // namespace tl::server::documents
