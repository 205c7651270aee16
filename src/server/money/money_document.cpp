/*
 * Supplies the numbering, approval, reversal and deletion that documents moving money without
 * goods have in common. A kind registers its own saves, then calls register_money_document, which
 * adds the shared procedures and puts both under the closed-period guards. Each change of state
 * goes through change_open_header, so the approval state is tested by the statement that writes
 * the header.
 */
#include "server/money/money_document.h"

#include "server/documents/document_procedures.h"
#include "server/documents/document_state.h"
#include "server/documents/refusals.h"
#include "server/documents/register_document_kind.h"
#include "server/shell/closed_period_guard.h"
#include "server/shell/period_close.h"

#include <QDate>

namespace tl::server::money {

using documents::FieldTarget;
using documents::FieldType;
using documents::SaveField;

SaveField id_field(const char* name, const QString& table, const QString& label) {
    return {name, FieldType::Id, FieldTarget::Header, {}, table, label};
}

// IdValue lists hold pointers to these fields, so they must live as long as the program. Another
// file's namespace-scope constant may call id_field but must not copy one of these, as the order
// of initialisation across files is not fixed.
const SaveField kDepartment = id_field("bmid", "zl_bumen", QStringLiteral("部门"));
const SaveField kEmployee = id_field("sellid", "zl_yg", QStringLiteral("经办人员"));
const SaveField kAccount = id_field("zhid", "zl_zhanghu", QStringLiteral("账户"));
const SaveField kMethod = id_field("fsid", "zl_fangshi", QStringLiteral("结算方式"));

documents::DocumentKind money_document(const QString& key, const QString& prefix, const QString& caption,
                                       const QVector<SaveField>& numberKeys) {
    documents::DocumentKind d;
    d.key = key;
    d.prefix = prefix;
    d.caption = caption;
    d.keepsSerials = false;
    d.voucherGuard = false;
    d.numberKeys = numberKeys;
    return d;
}

QString accounting_month(const tl::db::ProcContext& p, QAnyStringView name) {
    // The added day lets QDate judge the month: 20240315 is cut to 202403 and passes as 20240301,
    // while 202413 becomes 20241301 and is refused.
    const QString month = p.text(name).left(6);
    if (!QDate::fromString(month + QStringLiteral("01"), QStringLiteral("yyyyMMdd")).isValid())
        p.fail(QStringLiteral("终止帐月格式为yyyymm格式！"));
    return month;
}

void approve_header(tl::db::ProcContext& p, const documents::DocumentKind& d, QVector<documents::IdValue> named) {
    const QVariant uid = documents::field_value(p, documents::kOperatorField);
    const QString rq = documents::date_time_argument(p, QStringLiteral("rq"));
    named.append({&documents::kOperatorField, uid.toLongLong()});
    // Judged by the date stored on the header, since rq is only the moment of approval and goes
    // into shrq.
    if (dated_in_closed_period(p.conn, d.header(), p.text("dh"))) p.fail(documents::kClosedPeriod);
    documents::change_open_header(p, d, "update " + d.header() + " set bit_en = 1, shid = ?, shrq = ?", {uid, rq},
                                  p.text("dh"), documents::kAlreadyApproved, named);
}

void reverse_header(tl::db::ProcContext& p, const documents::DocumentKind& d) {
    // Both results are dropped because a reversal clears shid and shrq; the calls serve only to
    // check the arguments.
    documents::field_value(p, documents::kOperatorField);
    documents::date_time_argument(p, QStringLiteral("rq"));
    documents::change_open_header(p, d, "update " + d.header() + " set bit_en = 0, shid = null, shrq = null", {},
                                  p.text("dh"), documents::kNotApproved, {}, documents::Needs::Approved);
}

void delete_lines(tl::db::ProcContext& p, const documents::DocumentKind& d) {
    const QString dh = p.text("dh");
    // An open document already has bit_en 0, so this changes no value: it refuses an approved
    // document before any line is deleted.
    documents::change_open_header(p, d, "update " + d.header() + " set bit_en = 0", {}, dh,
                                  documents::kAlreadyApproved);
    // The header's je still holds the old total here; the caller must reset it or add it up again.
    p.conn.exec("delete from " + d.lines() + " where dh = ?", {dh});
}

void register_money_document(tl::db::ProcRegistry& r, const documents::DocumentKind& d, const MoneySteps& steps) {
    // The steps capture d by value because they run long after the caller's copy may be gone.
    r.add({d.procedure("_zhu_dh"), documents::number_parameters(d),
           [d](tl::db::ProcContext& p) { documents::number_document(p, d); }});
    QVector<tl::db::ProcParam> approval = {{"dh"}, {"uid"}, {"rq"}};
    // Copied before flag is appended, so a reversal takes three arguments even where the approval
    // takes four.
    const QVector<tl::db::ProcParam> reversal = approval;
    if (steps.approvalFlag) approval.append({"flag"});
    // A kind's own step replaces the default entirely, so it must call approve_header itself, as
    // approve_transfer does.
    r.add({d.procedure("_zhu_en"), approval,
           steps.approve ? steps.approve : Step([d](tl::db::ProcContext& p) { approve_header(p, d); })});
    r.add({d.procedure("_zhu_en_f"), reversal,
           steps.reverse ? steps.reverse : Step([d](tl::db::ProcContext& p) { reverse_header(p, d); })});
    r.add({d.procedure("_zhu_del"), {{"dh"}}, [d, lines = steps.hasLines](tl::db::ProcContext& p) {
               const QString dh = p.text("dh");
               // The header goes first, so a refusal comes before any line is touched.
               documents::change_open_header(p, d, "delete from " + d.header(), {}, dh, documents::kApprovedDocument);
               if (lines) p.conn.exec("delete from " + d.lines() + " where dh = ?", {dh});
           }});
    register_closable_table(d.header(), QStringLiteral("rq"));
    // its own saves, registered before, and the shared steps all write its money; the rq of
    // an approval and its reversal is the moment they are made, not the document's date
    for (const char* suffix : {"_zhu_dh", "_zhu_del", "_save", "_save_lines", "_mx_del"})
        guard_document_books(r, d.procedure(suffix), d.header());
    for (const char* suffix : {"_zhu_en", "_zhu_en_f"}) guard_books(r, d.procedure(suffix), {{"dh", d.header()}});
    documents::register_master_references(d);
}

}  // namespace tl::server::money
