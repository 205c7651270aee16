/*
 * Records settlements of goods documents with suppliers and customers, one set of functions
 * serving both through a SettlementKind. A save rewrites the header and adds one line without
 * testing what the source owes. Approval marks the header first, so that sums over approved
 * settlements include it, then checks each source under a lock and, for type 1, the partner's
 * prepayments. A reversal unmarks the header and has the sources' amounts kept anew. Several
 * checks follow the writes they judge, so they count on p.fail abandoning the whole call.
 */
#include "server/money/settlements.h"

#include "platform/db/value_text.h"
#include "server/documents/arguments.h"
#include "server/documents/document_state.h"
#include "server/documents/payable.h"
#include "server/documents/refusals.h"
#include "server/documents/totals.h"
#include "server/exchange/exchange_sale.h"
#include "server/money/money_document.h"
#include "server/purchasing/purchase_kinds.h"
#include "server/sales/sales_kinds.h"

namespace tl::server::money {

namespace {

using documents::SaveField;

// The partner is the one id field passed on here, and save_line takes it back as
// numberKeys.first(), so it has to stay in first place.
documents::DocumentKind as_document(const SettlementKind& kind) {
    return money_document(kind.key, kind.prefix, kind.caption, {id_field("kid", kind.partnerTable, kind.partnerLabel)});
}

struct Header {
    qint64 kid = 0;
    int type = 0;  // bit_yf
};

Header read_settlement_header(const tl::db::ProcContext& p, const documents::DocumentKind& d, const QString& dh) {
    const tl::db::ResultSet row = p.conn.select("select kid, bit_yf from " + d.header() + " where dh = ?", {dh});
    // rows[0] is read right after, which relies on p.fail not returning.
    if (row.rows.isEmpty()) p.fail(documents::kNoDocument);
    return {tl::db::valueInt(row.rows[0][0]), int(tl::db::valueInt(row.rows[0][1]))};
}

// The source as the settlement may take it: a document of the source view, approved,
// of the settlement's own partner (by id, never by a part of its caption).
void refuse_foreign_source(const tl::db::ProcContext& p, const SettlementKind& kind, const QString& source,
                           qint64 kid) {
    const tl::db::ResultSet row =
        p.conn.select("select kid, bit_en from " + kind.sourceView + " where dh = ?", {source});
    if (row.rows.isEmpty()) p.fail(QStringLiteral("引用单号“%1”不存在。").arg(source));
    // An approved document of another partner is refused as well; otherwise one partner's money
    // would clear another's debt.
    if (tl::db::valueInt(row.rows[0][0]) != kid)
        p.fail(QStringLiteral("引用单号“%1”不是本单%2的单据。").arg(source, kind.partnerLabel));
    if (tl::db::valueInt(row.rows[0][1]) != 1) p.fail(QStringLiteral("引用单号“%1”未审核。").arg(source));
}

// dh, yw_dh, zk_je, fk_je, bmid, sellid, memo, rq, rq_ym, kid, fp_no, zhaiyao, zhid, fsid,
// bit_yf, yw_kind: one line, and the header's fields.
void save_line(tl::db::ProcContext& p, const SettlementKind& kind) {
    const documents::DocumentKind d = as_document(kind);
    const QString dh = p.text("dh");
    const QString source = p.text("yw_dh");
    // stored as typed; what is owed is checked against the stored lines afterwards
    const QVariant writeOff = p.keptNumber("zk_je");
    const QVariant paid = p.keptNumber("fk_je");
    // A negative amount would hide an excess in the sum taken at approval: on a source owing 100,
    // lines of 150 and -50 add up to just 100.
    if (tl::db::valueDouble(writeOff) < 0 || tl::db::valueDouble(paid) < 0)
        p.fail(QStringLiteral("折扣金额和冲款金额不能为负数。"));
    const QVariant bmid = documents::field_value(p, kDepartment);
    const QVariant sellid = documents::field_value(p, kEmployee);
    const QString rq = documents::date_time_argument(p, QStringLiteral("rq"));
    const QString month = accounting_month(p, "rq_ym");
    const SaveField& partner = d.numberKeys.first();
    const QVariant kid = documents::field_value(p, partner);
    const QVariant zhid = documents::field_value(p, kAccount);
    const QVariant fsid = documents::field_value(p, kMethod);
    const qint64 type = p.integer("bit_yf");
    // Other values must not get through: a type 2 would escape both the account check below, made
    // for 0, and the prepayment check at approval, made for 1.
    if (type != 0 && type != 1) p.fail(QStringLiteral("结算类型“%1”不正确。").arg(type));
    QVector<documents::IdValue> named = {
        {&partner, kid.toLongLong()}, {&kDepartment, bmid.toLongLong()}, {&kEmployee, sellid.toLongLong()}};
    // Money moves only with type 0: its account and method must exist; type 1 may name none.
    if (type == 0 || zhid.toLongLong() != 0) named.append({&kAccount, zhid.toLongLong()});
    // An id given with type 1 is still checked: with zhid 0 and fsid 7 the method must exist,
    // while the account is left out.
    if (type == 0 || fsid.toLongLong() != 0) named.append({&kMethod, fsid.toLongLong()});
    // Runs before the line is inserted, so an approved document is refused before it can gain a
    // line. Each save rewrites these fields, so the header ends up with the values sent with the
    // last line.
    documents::change_open_header(p, d,
                                  "update " + d.header() +
                                      " set rq = ?, rq_ym = ?, kid = ?, fp_no = ?, zhaiyao = ?, zhid = ?, fsid = ?,"
                                      " bit_yf = ?",
                                  {rq, month, kid, p.text("fp_no"), p.text("zhaiyao"), zhid, fsid, type}, dh,
                                  documents::kAlreadyApproved, named);
    refuse_foreign_source(p, kind, source, kid.toLongLong());
    // Adds a line without looking for an earlier one on the same source. Approval copes with
    // repeats: sources_of names the source once and excess sums its lines.
    p.conn.exec(
        "insert into " + d.lines() + " (dh, yw_dh, bmid, sellid, zk_je, fk_je, memo) values (?, ?, ?, ?, ?, ?, ?)",
        {dh, source, bmid, sellid, writeOff, paid, p.text("memo")});
}

// The sources of `dh`, in one order for every client so that their locks never cross.
QStringList sources_of(const tl::db::ProcContext& p, const documents::DocumentKind& d, const QString& dh) {
    QStringList sources;
    for (const QVariantList& row :
         p.conn.select("select distinct yw_dh from " + d.lines() + " where dh = ? order by yw_dh", {dh}).rows)
        sources << tl::db::valueText(row[0]);
    return sources;
}

// Locks the source's header row: approvals of settlements of one source then run one
// after the other, each seeing what the one before settled. Returns its kind.
const documents::DocumentKind* lock_source(const tl::db::ProcContext& p, const SettlementKind& kind,
                                           const QString& source) {
    // Setting ss_je to itself changes no value but takes the row lock, and the count of matched
    // rows tells whether this kind holds the number as an approved document. The pointer returned
    // leads into kind.sources and is valid as long as kind is.
    for (const documents::DocumentKind& s : kind.sources)
        if (p.conn.execCount("update " + s.header() + " set ss_je = ss_je where dh = ? and bit_en = 1", {source}) > 0)
            return &s;
    p.fail(QStringLiteral("引用单号“%1”不存在或未审核。").arg(source));
}

// What the approved settlements take from `source`, beyond what it owes.
tl::db::DecimalDigits excess(const tl::db::ProcContext& p, const documents::DocumentKind& source, const QString& dh) {
    // Payment and write-off both settle the source, and the lines of all approved settlements
    // count, not just those of the one being approved. Without any line the sum would be null,
    // hence the coalesce.
    const QString settled = QStringLiteral(
                                "(select coalesce(sum(M.fk_je + M.zk_je), 0) from %1 M join %2 S on S.dh = M.dh"
                                " where S.bit_en = 1 and M.yw_dh = ZH.dh)")
                                .arg(source.settlementLines, source.settlementHeader);
    // Positive means too much was taken: with ys_je 100, 80 settled earlier and a new line of 25
    // paid and 5 written off, the result is 110 - 100 = 10.
    return documents::amount_digits(p.conn.scalar("select " + documents::kept_amount(settled + " - ZH.ys_je") +
                                                      " from " + source.header() + " ZH where ZH.dh = ?",
                                                  {dh}));
}

// dh, uid, rq, flag: approval, which then sets each source's settled and outstanding amounts.
void approve(tl::db::ProcContext& p, const SettlementKind& kind) {
    const documents::DocumentKind d = as_document(kind);
    const QString dh = p.text("dh");
    // Has to come before the checks, because excess and prepayment_left count just the settlements
    // with bit_en = 1; run later, this document's own lines would be missing from both sums.
    approve_header(p, d);
    const Header h = read_settlement_header(p, d, dh);
    const QStringList sources = sources_of(p, d, dh);
    if (sources.isEmpty()) p.fail(QStringLiteral("单据没有引用单据，不能审核。"));
    for (const QString& source : sources) {
        // The lock must precede the sum. If two settlements of 60 on a source owing 100 are
        // approved at once, the second waits, then finds 120 and is refused for 20 too much.
        const documents::DocumentKind* s = lock_source(p, kind, source);
        // Repeated from the save because the header may have changed since: if line one was saved
        // with partner 5 and line two with partner 7, the header holds 7 and the source of line
        // one is refused here.
        refuse_foreign_source(p, kind, source, h.kid);
        const tl::db::DecimalDigits over = excess(p, *s, source);
        // Compared with a zero amount; settling a source exactly in full gives 0 and passes.
        if (over.compare({}) > 0)
            p.fail(QStringLiteral("引用单号“%1”的冲款金额超过未结金额%2。").arg(source, over.text()));
        documents::keep_payable(p.conn, *s, source, true);
    }
    if (h.type == 1) {
        // This document's lines are already counted as drawn: prepayments of 500, 450 drawn
        // earlier and 80 now leave -30, refused as 30 short. The partner's row is locked here,
        // after the sources; taking the locks in another order elsewhere could make two approvals
        // block each other.
        const tl::db::DecimalDigits left = prepayment_left(p, kind, h.kid);
        if (left.isNegative())
            p.fail(QStringLiteral("%1的%2不足，还差%3。")
                       .arg(kind.partnerLabel, kind.prepaymentName, left.negated().text()));
    }
}

// dh, uid, rq: the approval taken back, outside a closed period; the sources owe again.
void reverse(tl::db::ProcContext& p, const SettlementKind& kind) {
    const documents::DocumentKind d = as_document(kind);
    const QString dh = p.text("dh");
    // Comes first so that the lines of this document no longer count as approved when the amounts
    // of its sources are worked out again.
    reverse_header(p, d);
    // The line does not store which kind its source is, so each kind is tried with the number.
    // lock_source would not do here, as it refuses a source that is not approved.
    for (const QString& source : sources_of(p, d, dh))
        for (const documents::DocumentKind& s : kind.sources) documents::keep_payable(p.conn, s, source, true);
}

}  // namespace

// The partner's row is locked first: approvals drawing on its prepayments and reverse
// approvals of them wait for each other.
tl::db::DecimalDigits prepayment_left(const tl::db::ProcContext& p, const SettlementKind& kind, qint64 kid) {
    const documents::DocumentKind d = as_document(kind);
    // Settlements of one partner may name different sources, so the source locks do not keep them
    // apart; this update, which changes no value, does.
    p.conn.exec("update " + kind.partnerTable + " set qyid = qyid where autoid = ?", {kid});
    // Money handed back is stored as a negative je and lowers the sum: 500 and -200 leave 300 to
    // draw on.
    const QVariant paid =
        p.conn.scalar("select coalesce(sum(je), 0) from " + kind.prepayments + " where kid = ? and bit_en = 1", {kid});
    // Just fk_je draws on prepayments; the write-off zk_je settles the source without using any of
    // them.
    const QVariant drawn =
        p.conn.scalar("select coalesce(sum(M.fk_je), 0) from " + d.lines() + " M join " + d.header() +
                          " S on S.dh = M.dh where S.kid = ? and S.bit_en = 1 and"
                          " S.bit_yf = 1",
                      {kid});
    // Subtracted as decimal digits, since callers refuse any negative result and a binary rounding
    // remainder could pass for one.
    return documents::amount_digits(paid).minus(documents::amount_digits(drawn));
}

// Built once and kept for the life of the program, so references to its entries stay valid. The
// prepayments name must equal a prepayment kind's key plus "_zhu", or drawn_on_by in
// prepayments.cpp finds no match and throws.
const QVector<SettlementKind>& settlement_kinds() {
    static const QVector<SettlementKind> kinds = {
        {"jxc_cg_yy",
         "YY",
         QStringLiteral("应付冲款单"),
         "zl_qy_gys",
         QStringLiteral("供应商"),
         "vjxc_cg_rkth_zhu",
         {purchasing::purchase_receipt(), purchasing::purchase_return()},
         "jxc_cg_yf_zhu",
         QStringLiteral("预付款")},
        {"jxc_xs_ss",
         "SS",
         QStringLiteral("应收冲款单"),
         "zl_qy_kehu",
         QStringLiteral("客户"),
         "vjxc_xs_ckth_zhu",
         {sales::sales_delivery(), exchange::exchange_sale(), sales::sales_return()},
         "jxc_xs_ys_zhu",
         QStringLiteral("预收款")},
    };
    return kinds;
}

void register_settlements(tl::db::ProcRegistry& r) {
    for (const SettlementKind& kind : settlement_kinds()) {
        const documents::DocumentKind d = as_document(kind);
        const QString line = d.lines() + u'.';
        const QString header = d.header() + u'.';
        // The lambdas hold copies because d lasts for one turn of the loop, while the procedures
        // are called later.
        r.add({d.procedure("_mx_del"), {{"dh"}}, [d](tl::db::ProcContext& p) { delete_lines(p, d); }});
        r.add({d.procedure("_save"),
               {{"dh"},
                {"yw_dh"},
                tl::db::typedNumber("zk_je", line + "zk_je"),
                tl::db::typedNumber("fk_je", line + "fk_je"),
                {"bmid"},
                {"sellid"},
                {"memo", false, line + "memo"},
                {"rq"},
                {"rq_ym"},
                {"kid"},
                {"fp_no", false, header + "fp_no"},
                {"zhaiyao", false, header + "zhaiyao"},
                {"zhid"},
                {"fsid"},
                {"bit_yf"},
                {"yw_kind"}},
               [kind](tl::db::ProcContext& p) { save_line(p, kind); }});
        MoneySteps steps{[kind](tl::db::ProcContext& p) { approve(p, kind); },
                         [kind](tl::db::ProcContext& p) { reverse(p, kind); }};
        steps.hasLines = true;
        steps.approvalFlag = true;
        register_money_document(r, d, steps);
    }
}

}  // namespace tl::server::money
