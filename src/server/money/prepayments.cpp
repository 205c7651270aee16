#include "server/money/prepayments.h"

#include "platform/db/value_text.h"
#include "server/documents/document_state.h"
#include "server/documents/refusals.h"
#include "server/documents/totals.h"
#include "server/money/money_document.h"
#include "server/money/settlements.h"

namespace tl::server::money {

namespace {

using documents::SaveField;

documents::DocumentKind as_document(const PrepaymentKind& kind) {
    return money_document(kind.key, kind.prefix, kind.caption, {id_field("kid", kind.partnerTable, kind.partnerLabel)});
}

// dh, rq, rq_ym, kid, zhaiyao, je, zhid, fsid: the document's fields, written while it is
// open (not approved, not in a closed period).
void save_prepayment(tl::db::ProcContext& p, const documents::DocumentKind& d) {
    const QString rq = documents::date_time_argument(p, QStringLiteral("rq"));
    const QString month = accounting_month(p, "rq_ym");
    const SaveField& partner = d.numberKeys.first();
    const QVariant kid = documents::field_value(p, partner);
    const QVariant zhid = documents::field_value(p, kAccount);
    const QVariant fsid = documents::field_value(p, kMethod);
    documents::change_open_header(
        p, d, "update " + d.header() + " set rq = ?, rq_ym = ?, kid = ?, zhaiyao = ?, je = ?, zhid = ?, fsid = ?",
        {rq, month, kid, p.text("zhaiyao"), p.arg("je"), zhid, fsid}, p.text("dh"), documents::kAlreadyApproved,
        {{&partner, kid.toLongLong()}, {&kAccount, zhid.toLongLong()}, {&kMethod, fsid.toLongLong()}});
}

// The settlements against prepayments that draw on the kind's table.
const SettlementKind& drawn_on_by(const PrepaymentKind& kind) {
    for (const SettlementKind& s : settlement_kinds())
        if (s.prepayments == kind.key + QStringLiteral("_zhu")) return s;
    throw std::logic_error("no settlement draws on " + kind.key.toStdString());
}

// dh, uid, rq: approval, of a document whose partner, account and method still exist; a
// negative prepayment (money handed back) takes no more than the partner's prepayments hold.
void approve(tl::db::ProcContext& p, const PrepaymentKind& kind, const documents::DocumentKind& d) {
    const tl::db::ResultSet row =
        p.conn.select("select kid, zhid, fsid, je from " + d.header() + " where dh = ?", {p.text("dh")});
    if (row.rows.isEmpty()) p.fail(documents::kNoDocument);
    const auto id = [&](int column) { return tl::db::valueInt(row.rows[0][column]); };
    approve_header(p, d, {{&d.numberKeys.first(), id(0)}, {&kAccount, id(1)}, {&kMethod, id(2)}});
    const tl::db::DecimalDigits amount = documents::amount_digits(row.rows[0][3]);
    const SettlementKind& settlements = drawn_on_by(kind);
    const tl::db::DecimalDigits left = prepayment_left(p, settlements, id(0));
    if (left.isNegative())
        p.fail(QStringLiteral("%1余额不足，不能审核：本单金额%2，%3现有%1余额%4。")
                   .arg(settlements.prepaymentName, amount.text(), kind.partnerLabel, left.minus(amount).text()));
}

// dh, uid, rq: the approval taken back, outside a closed period, unless approved
// settlements drew on what the partner's prepayments would leave without it.
void reverse(tl::db::ProcContext& p, const PrepaymentKind& kind, const documents::DocumentKind& d) {
    reverse_header(p, d);
    const SettlementKind& settlements = drawn_on_by(kind);
    const qint64 kid =
        tl::db::valueInt(p.conn.scalar("select kid from " + d.header() + " where dh = ?", {p.text("dh")}));
    if (prepayment_left(p, settlements, kid).isNegative())
        p.fail(QStringLiteral("本单已被已审核的%1冲抵，请先反审核该%1后再操作。").arg(settlements.caption));
}

}  // namespace

const QVector<PrepaymentKind>& prepayment_kinds() {
    static const QVector<PrepaymentKind> kinds = {
        {"jxc_cg_yf", "CY", QStringLiteral("采购预付款"), "zl_qy_gys", QStringLiteral("供应商")},
        {"jxc_xs_ys", "XS", QStringLiteral("预收管理"), "zl_qy_kehu", QStringLiteral("客户")},
    };
    return kinds;
}

void register_prepayments(tl::db::ProcRegistry& r) {
    for (const PrepaymentKind& kind : prepayment_kinds()) {
        const documents::DocumentKind d = as_document(kind);
        const QString table = d.header();
        r.add({d.procedure("_save"),
               {{"dh"},
                {"rq"},
                {"rq_ym"},
                {"kid"},
                {"zhaiyao", false, table + ".zhaiyao"},
                tl::db::typedNumber("je", table + ".je"),
                {"zhid"},
                {"fsid"}},
               [d](tl::db::ProcContext& p) { save_prepayment(p, d); }});
        register_money_document(r, d,
                                {[kind, d](tl::db::ProcContext& p) { approve(p, kind, d); },
                                 [kind, d](tl::db::ProcContext& p) { reverse(p, kind, d); }});
    }
}

}  // namespace tl::server::money
