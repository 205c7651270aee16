#include "server/documents/arguments.h"
#include "server/documents/book_quantity.h"
#include "server/documents/document_procedures.h"
#include "server/documents/document_state.h"
#include "server/documents/line_traits.h"
#include "server/documents/payable.h"
#include "server/documents/refusals.h"
#include "server/documents/reverse_guards.h"
#include "server/documents/source_lines.h"
#include "server/documents/stock_posting.h"
#include "server/documents/totals.h"
#include "server/documents/tracked_quantities.h"
#include "server/shell/period_close.h"

namespace tl::server::documents {

namespace {

struct Approval {
    QString dh;
    qint64 uid;
    QString time;
};

Approval read_approval(const tl::db::ProcContext& p) {
    return {p.text("dh"), field_value(p, kOperatorField).toLongLong(), date_time_argument(p, "time")};
}

void refuse_absent_approver(const tl::db::ProcContext& p, const Approval& a) {
    refuse_missing_rows(p, {{&kOperatorField, a.uid}});
}

// What approval writes besides bit_en: the approver, the approval time and, for a kind
// whose time argument is a date of its own, that date.
QString approval_sets(const DocumentKind& kind) {
    if (kind.approvalDateColumn.isEmpty()) return QStringLiteral("bit_en = 1, shid = ?, shrq = ?");
    return "bit_en = 1, shid = ?, shrq = getdate(), " + kind.approvalDateColumn + " = ?";
}

// Each issued line at what its issue consumed: its amount the cost of the batches it took
// (nothing for a line that took none), its prices that amount over its quantities; the
// header's totals follow. Each line's cost is added up once, by its own consumptions' index,
// for all the columns it sets: a subquery per column reads them again for each.
void price_at_issue_cost(tl::db::Connection& c, const DocumentKind& kind, const QString& dh) {
    const QString lines = kind.lines();
    const auto line = [&](const QString& column) { return lines + '.' + column; };
    // the cost of one unit of `quantity`; `kept` where there is none
    const auto perUnit = [&](const QString& quantity, const QString& kept) {
        return "case when " + line(quantity) + " <> 0 then C.cost * 1.0 / " + line(quantity) + " else " + line(kept) +
               " end";
    };
    c.exec("update " + lines + " set (h_je, HT_je, h_dj, zk_dj, jy_h_dj) = (select round(C.cost, 4), " +
               "round(C.cost, 4), " + perUnit("h_sl", "h_dj") + ", " + perUnit("h_sl", "zk_dj") + ", " +
               perUnit("jy_h_sl", "jy_h_dj") + " from (select coalesce(sum(X.sl * X.h_dj), 0) cost from " +
               "jxc_kucun_xh X where X.doc_kind = ? and X.dh = " + line("dh") + " and X.orderid = " + line("orderid") +
               ") C) where dh = ?",
           {kind.key, dh});
    refresh_totals(c, kind, dh);
}

const SaveField kApprovalFlag{"flag", FieldType::Flag};

QString reverse_sets(const DocumentKind& kind) {
    const QString sets = QStringLiteral("bit_en = 0, shid = null, shrq = null");
    return kind.approvalDateColumn.isEmpty() ? sets : sets + ", " + kind.approvalDateColumn + " = ?";
}

// Approval past the closed period's guard. The header changes only while every row of
// `named` is there; when it does not, a missing one is the reason before the header's state.
void approve_open(tl::db::ProcContext& p, const DocumentKind& kind, const QString& dh, qint64 uid,
                  const QString& time, const QVector<IdValue>& named = {}) {
    change_open_header(p, kind, "update " + kind.header() + " set " + approval_sets(kind), {uid, time}, dh,
                       kAlreadyApproved, named);
    // the lines as the header's lock holds them: how many, and what the steps below look at
    const LineTraits traits = line_traits(p.conn, kind, dh);
    if (traits.lines == 0) p.fail(kNoLines);
    // a line without a source document moves no source's quantities and is held by none
    // (no document is numbered "")
    if (traits.sources) hold_sources(p, kind, dh);
    refresh_totals_and_payable(p.conn, kind, dh);
    if (traits.sources) {
        move_source_quantities(p.conn, kind, dh, 1);
        refuse_beyond_source(p, kind, dh);
    }
    refuse_stale_book(p.conn, kind, dh);
    if (traits.serialGoods) refuse_serials_unlike_quantities(p.conn, kind, dh);
    if (traits.cellGoods) refuse_cells_unlike_quantities(p.conn, kind, dh);
    post_stock(p.conn, kind, dh, traits);
}

}  // namespace

// A closable kind's approval is wrapped by the books' guard, which refused a document
// dated in a closed period before this runs.
void approve_document(tl::db::ProcContext& p, const DocumentKind& kind) {
    const Approval a = read_approval(p);
    approve_open(p, kind, a.dh, a.uid, a.time, {{&kOperatorField, a.uid}});
    if (kind.flagPricesAtIssueCost && field_value(p, kApprovalFlag).toInt() == 1)
        price_at_issue_cost(p.conn, kind, a.dh);
}

void approve(tl::db::ProcContext& p, const DocumentKind& kind, const QString& dh, qint64 uid, const QString& time) {
    if (dated_in_closed_period(p.conn, kind.header(), dh)) p.fail(kClosedPeriod);
    approve_open(p, kind, dh, uid, time);
}

// The guards in the order the document windows ask them: closed period, voucher,
// settlement; then whether it is approved at all; then an approved document holding lines
// taken from it; the ledger last refuses a receipt whose batches were consumed
// (refuse_batches_drawn's test).
void reverse_approval(tl::db::ProcContext& p, const DocumentKind& kind) {
    const Approval a = read_approval(p);
    refuse_absent_approver(p, a);
    refuse_closed(p, kind, read_header(p, kind, a.dh));
    refuse_voucher_made(p, kind, a.dh);
    refuse_settled(p, kind, a.dh);
    QVariantList params;
    if (!kind.approvalDateColumn.isEmpty()) params << a.time;
    change_open_header(p, kind, "update " + kind.header() + " set " + reverse_sets(kind), params, a.dh, kNotApproved,
                       {}, Needs::Approved);
    refuse_while_taken(p, kind, a.dh);
    keep_payable(p.conn, kind, a.dh, false);
    move_source_quantities(p.conn, kind, a.dh, -1);
    unpost_stock(p.conn, kind, a.dh);
}

}  // namespace tl::server::documents
