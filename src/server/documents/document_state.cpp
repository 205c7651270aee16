/*
 * Puts the guard of a header change into the write itself, so that no other client can approve the
 * document between a check and the write. change_open_header appends the condition from
 * changeable_condition; when no row matches, refuse_unchangeable reads the header again through
 * read_header, only to find the reason, and ends in a refusal.
 */
#include "server/documents/document_state.h"

#include "platform/db/value_text.h"
#include "server/documents/refusals.h"

namespace tl::server::documents {

HeaderState read_header(const tl::db::ProcContext& p, const DocumentKind& kind, const QString& dh) {
    const tl::db::ResultSet row = p.conn.select("select bit_en, bit_jz from " + kind.header() + " where dh = ?", {dh});
    if (row.rows.isEmpty()) p.fail(kNoDocument);
    return {tl::db::valueInt(row.rows[0][0]) == 1, tl::db::valueInt(row.rows[0][1]) == 1};
}

void refuse_closed(const tl::db::ProcContext& p, const DocumentKind& kind, const HeaderState& state) {
    if (kind.closable && state.closed) p.fail(kClosedPeriod);
}

QString changeable_condition(const DocumentKind& kind, Needs needs) {
    const QString approval = needs == Needs::Approved ? QStringLiteral("bit_en = 1") : QStringLiteral("bit_en = 0");
    return kind.closable ? approval + QStringLiteral(" and bit_jz = 0") : approval;
}

void refuse_unchangeable(const tl::db::ProcContext& p, const DocumentKind& kind, const QString& dh,
                         const QString& stateRefusal) {
    const HeaderState state = read_header(p, kind, dh);
    refuse_closed(p, kind, state);
    // The document exists and no period close stands in the way, so the approval state is left as
    // the reason.
    p.fail(stateRefusal);
}

void change_open_header(const tl::db::ProcContext& p, const DocumentKind& kind, const QString& change,
                        QVariantList params, const QString& dh, const QString& stateRefusal,
                        const QVector<IdValue>& named, Needs needs) {
    QString open = " where dh = ? and " + changeable_condition(kind, needs);
    // Markers bind by position: those of the change, then dh, then the ids of the existence
    // condition.
    params << dh;
    if (!named.isEmpty()) {
        open += " and " + rows_exist_condition(named);
        params += id_params(named);
    }
    if (p.conn.execCount(change + open, params) > 0) return;
    // Comes back when every id names a row; the reason then lies in the header itself.
    refuse_missing_rows(p, named);
    refuse_unchangeable(p, kind, dh, stateRefusal);
}

int line_count(const tl::db::ProcContext& p, const DocumentKind& kind, const QString& dh) {
    return p.conn.scalar("select count(*) from " + kind.lines() + " where dh = ?", {dh}).toInt();
}

}  // namespace tl::server::documents
