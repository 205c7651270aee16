#include "server/money/prepayments.h"

#include "platform/db/value_text.h"
#include "server/documents/arguments.h"
#include "server/documents/document_procedures.h"
#include "server/documents/document_state.h"
#include "server/documents/refusals.h"
#include "server/shell/period_close.h"

#include <QDate>

namespace tl::server::money {

namespace {

using documents::FieldTarget;
using documents::FieldType;
using documents::IdValue;
using documents::SaveField;

// The goods-document guards (no such document, approval state, closed period) and
// numbering read only the tables, prefix and caption of a kind.
documents::DocumentKind as_document(const PrepaymentKind& kind) {
    documents::DocumentKind d;
    d.key = kind.key;
    d.prefix = kind.prefix;
    d.caption = kind.caption;
    d.keepsSerials = false;
    d.voucherGuard = false;
    d.numberKeys = {SaveField{"kid", FieldType::Id, FieldTarget::Header, {}, kind.partnerTable, kind.partnerLabel}};
    return d;
}

const SaveField kAccount{"zhid", FieldType::Id, FieldTarget::Header, {}, "zl_zhanghu", QStringLiteral("账户")};
const SaveField kMethod{"fsid", FieldType::Id, FieldTarget::Header, {}, "zl_fangshi", QStringLiteral("方式")};

// "yyyymm": the first six characters name a year and a month.
QString accounting_month(const tl::db::ProcContext& p, int i) {
    const QString month = p.text(i).left(6);
    if (!QDate::fromString(month + QStringLiteral("01"), QStringLiteral("yyyyMMdd")).isValid())
        p.fail(QStringLiteral("终止帐月格式为yyyymm格式！"));
    return month;
}

// dh, rq, rq_ym, kid, zhaiyao, je, zhid, fsid: the document's fields, written while it is
// open (not approved, not in a closed period).
void save(tl::db::ProcContext& p, const PrepaymentKind& kind) {
    const documents::DocumentKind d = as_document(kind);
    const QString dh = p.text(0);
    const QString rq = documents::date_time_argument(p, 1, QStringLiteral("rq"));
    const QString month = accounting_month(p, 2);
    const SaveField& partner = d.numberKeys.first();
    const QVariant kid = documents::field_value(p, 3, partner);
    const QVariant zhid = documents::field_value(p, 6, kAccount);
    const QVariant fsid = documents::field_value(p, 7, kMethod);
    documents::change_open_header(
        p, d, "update " + d.header() + " set rq = ?, rq_ym = ?, kid = ?, zhaiyao = ?, je = ?, zhid = ?, fsid = ?",
        {rq, month, kid, p.text(4), p.arg(5), zhid, fsid}, dh, documents::kAlreadyApproved,
        {{&partner, kid.toLongLong()}, {&kAccount, zhid.toLongLong()}, {&kMethod, fsid.toLongLong()}});
}

// dh, uid, rq: approval, of a document whose partner, account and method still exist.
void approve(tl::db::ProcContext& p, const PrepaymentKind& kind) {
    const documents::DocumentKind d = as_document(kind);
    const QString dh = p.text(0);
    const QVariant uid = documents::field_value(p, 1, documents::kOperatorField);
    const QString rq = documents::date_time_argument(p, 2, QStringLiteral("rq"));
    const tl::db::ResultSet row = p.conn.select("select kid, zhid, fsid from " + d.header() + " where dh = ?", {dh});
    if (row.rows.isEmpty()) p.fail(documents::kNoDocument);
    const auto id = [&](int column) { return tl::db::valueInt(row.rows[0][column]); };
    documents::change_open_header(p, d, "update " + d.header() + " set bit_en = 1, shid = ?, shrq = ?", {uid, rq}, dh,
                                  documents::kAlreadyApproved,
                                  {{&d.numberKeys.first(), id(0)},
                                   {&kAccount, id(1)},
                                   {&kMethod, id(2)},
                                   {&documents::kOperatorField, uid.toLongLong()}});
}

// dh, uid, rq: the approval taken back, outside a closed period.
void reverse(tl::db::ProcContext& p, const PrepaymentKind& kind) {
    const documents::DocumentKind d = as_document(kind);
    documents::field_value(p, 1, documents::kOperatorField);
    documents::date_time_argument(p, 2, QStringLiteral("rq"));
    documents::change_open_header(p, d, "update " + d.header() + " set bit_en = 0, shid = null, shrq = null", {},
                                  p.text(0), documents::kNotApproved, {}, documents::Needs::Approved);
}

void remove(tl::db::ProcContext& p, const PrepaymentKind& kind) {
    const documents::DocumentKind d = as_document(kind);
    documents::change_open_header(p, d, "delete from " + d.header(), {}, p.text(0), documents::kApprovedDocument);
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
        r.add({d.procedure("_zhu_dh"), documents::number_parameters(d),
               [d](tl::db::ProcContext& p) { documents::number_document(p, d); }});
        r.add({d.procedure("_save"),
               {{"dh"},
                {"rq"},
                {"rq_ym"},
                {"kid"},
                {"zhaiyao", false, table + ".zhaiyao"},
                {"je", false, table + ".je"},
                {"zhid"},
                {"fsid"}},
               [kind](tl::db::ProcContext& p) { save(p, kind); }});
        const QVector<tl::db::ProcParam> approval = {{"dh"}, {"uid"}, {"rq"}};
        r.add({d.procedure("_zhu_en"), approval, [kind](tl::db::ProcContext& p) { approve(p, kind); }});
        r.add({d.procedure("_zhu_en_f"), approval, [kind](tl::db::ProcContext& p) { reverse(p, kind); }});
        r.add({d.procedure("_zhu_del"), {{"dh"}}, [kind](tl::db::ProcContext& p) { remove(p, kind); }});
        register_closable_table(table, QStringLiteral("rq"));
    }
}

}  // namespace tl::server::money
