#include "server/money/bank_transfers.h"

#include "server/documents/arguments.h"
#include "server/documents/document_procedures.h"
#include "server/documents/document_state.h"
#include "server/documents/refusals.h"
#include "server/shell/period_close.h"

namespace tl::server::money {

namespace {

using documents::FieldTarget;
using documents::FieldType;
using documents::SaveField;

SaveField id(const char* name, const char* table, const char* label) {
    return {name, FieldType::Id, FieldTarget::Header, {}, table, QString::fromUtf8(label)};
}
const SaveField kPaidInto = id("zhid_r", "zl_zhanghu", "转入账户");
const SaveField kPaidOutOf = id("zhid_c", "zl_zhanghu", "转出账户");
const SaveField kDepartment = id("bmid", "zl_bumen", "部门");
const SaveField kEmployee = id("sellid", "zl_yg", "经办人员");

const documents::DocumentKind& bank_kind() {
    static const documents::DocumentKind kind = [] {
        documents::DocumentKind d;
        d.key = QStringLiteral("a_bank");
        d.prefix = QStringLiteral("BK");
        d.caption = QStringLiteral("银行存取款");
        d.keepsSerials = false;
        d.voucherGuard = false;
        return d;
    }();
    return kind;
}

// dh, rq, fp_no, zhaiyao, je, zhid_r, zhid_c, bmid, sellid: the document's fields, while it
// is open. Money never moves from an account into itself.
void save(tl::db::ProcContext& p) {
    const documents::DocumentKind& d = bank_kind();
    const QString rq = documents::date_time_argument(p, 1, QStringLiteral("rq"));
    const QVariant into = documents::field_value(p, 5, kPaidInto);
    const QVariant outOf = documents::field_value(p, 6, kPaidOutOf);
    if (into.toLongLong() == outOf.toLongLong()) p.fail(QStringLiteral("转出帐号和转入账户不能相同"));
    const QVariant bmid = documents::field_value(p, 7, kDepartment);
    const QVariant sellid = documents::field_value(p, 8, kEmployee);
    documents::change_open_header(
        p, d,
        "update " + d.header() +
            " set rq = ?, fp_no = ?, zhaiyao = ?, je = ?, zhid_r = ?, zhid_c = ?, bmid = ?, sellid = ?",
        {rq, p.text(2), p.text(3), p.arg(4), into, outOf, bmid, sellid}, p.text(0), documents::kAlreadyApproved,
        {{&kPaidInto, into.toLongLong()},
         {&kPaidOutOf, outOf.toLongLong()},
         {&kDepartment, bmid.toLongLong()},
         {&kEmployee, sellid.toLongLong()}});
}

// dh, uid, rq: approval of a saved transfer between two accounts that still exist.
void approve(tl::db::ProcContext& p) {
    const documents::DocumentKind& d = bank_kind();
    const QVariant uid = documents::field_value(p, 1, documents::kOperatorField);
    const QString rq = documents::date_time_argument(p, 2, QStringLiteral("rq"));
    const tl::db::ResultSet row =
        p.conn.select("select zhid_r, zhid_c from " + d.header() + " where dh = ?", {p.text(0)});
    if (row.rows.isEmpty()) p.fail(documents::kNoDocument);
    const qint64 into = row.rows[0][0].toLongLong();
    const qint64 outOf = row.rows[0][1].toLongLong();
    if (into == outOf) p.fail(QStringLiteral("转出帐号和转入账户不能相同"));
    documents::change_open_header(
        p, d, "update " + d.header() + " set bit_en = 1, shid = ?, shrq = ?", {uid, rq}, p.text(0),
        documents::kAlreadyApproved,
        {{&kPaidInto, into}, {&kPaidOutOf, outOf}, {&documents::kOperatorField, uid.toLongLong()}});
}

void reverse(tl::db::ProcContext& p) {
    const documents::DocumentKind& d = bank_kind();
    documents::field_value(p, 1, documents::kOperatorField);
    documents::date_time_argument(p, 2, QStringLiteral("rq"));
    documents::change_open_header(p, d, "update " + d.header() + " set bit_en = 0, shid = null, shrq = null", {},
                                  p.text(0), documents::kNotApproved, {}, documents::Needs::Approved);
}

void remove(tl::db::ProcContext& p) {
    const documents::DocumentKind& d = bank_kind();
    documents::change_open_header(p, d, "delete from " + d.header(), {}, p.text(0), documents::kApprovedDocument);
}

}  // namespace

void register_bank_transfers(tl::db::ProcRegistry& r) {
    const documents::DocumentKind& d = bank_kind();
    const QString header = d.header() + u'.';
    r.add({d.procedure("_zhu_dh"), documents::number_parameters(d),
           [](tl::db::ProcContext& p) { documents::number_document(p, bank_kind()); }});
    r.add({"a_bank_save",
           {{"dh"},
            {"rq"},
            {"fp_no", false, header + "fp_no"},
            {"zhaiyao", false, header + "zhaiyao"},
            {"je", false, header + "je"},
            {"zhid_r"},
            {"zhid_c"},
            {"bmid"},
            {"sellid"}},
           save});
    const QVector<tl::db::ProcParam> approval = {{"dh"}, {"uid"}, {"rq"}};
    r.add({d.procedure("_zhu_en"), approval, approve});
    r.add({d.procedure("_zhu_en_f"), approval, reverse});
    r.add({d.procedure("_zhu_del"), {{"dh"}}, remove});
    register_closable_table(d.header(), QStringLiteral("rq"));
}

}  // namespace tl::server::money
