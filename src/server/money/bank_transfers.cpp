#include "server/money/bank_transfers.h"

#include "server/documents/document_state.h"
#include "server/documents/refusals.h"
#include "server/money/money_document.h"

namespace tl::server::money {

namespace {

using documents::SaveField;

const SaveField kPaidInto = id_field("zhid_r", "zl_zhanghu", QStringLiteral("转入账户"));
const SaveField kPaidOutOf = id_field("zhid_c", "zl_zhanghu", QStringLiteral("转出账户"));
const QString kSameAccount = QStringLiteral("转出帐号和转入账户不能相同");

const documents::DocumentKind& bank_kind() {
    static const documents::DocumentKind kind = money_document("a_bank", "BK", QStringLiteral("银行存取款"));
    return kind;
}

// dh, rq, fp_no, zhaiyao, je, zhid_r, zhid_c, bmid, sellid: the document's fields, while it
// is open. Money never moves from an account into itself. Any amount is kept as typed: the
// journal books it out of zhid_c and into zhid_r alike, so a negative one moves the money
// back the other way and 0 moves nothing, and the balances add up either way.
void save_transfer(tl::db::ProcContext& p) {
    const documents::DocumentKind& d = bank_kind();
    const QString rq = documents::date_time_argument(p, QStringLiteral("rq"));
    const QVariant into = documents::field_value(p, kPaidInto);
    const QVariant outOf = documents::field_value(p, kPaidOutOf);
    if (into.toLongLong() == outOf.toLongLong()) p.fail(kSameAccount);
    const QVariant bmid = documents::field_value(p, kDepartment);
    const QVariant sellid = documents::field_value(p, kEmployee);
    documents::change_open_header(
        p, d,
        "update " + d.header() +
            " set rq = ?, fp_no = ?, zhaiyao = ?, je = ?, zhid_r = ?, zhid_c = ?, bmid = ?, sellid = ?",
        {rq, p.text("fp_no"), p.text("zhaiyao"), p.arg("je"), into, outOf, bmid, sellid}, p.text("dh"), documents::kAlreadyApproved,
        {{&kPaidInto, into.toLongLong()},
         {&kPaidOutOf, outOf.toLongLong()},
         {&kDepartment, bmid.toLongLong()},
         {&kEmployee, sellid.toLongLong()}});
}

// dh, uid, rq: approval of a saved transfer between two accounts that still exist.
void approve_transfer(tl::db::ProcContext& p) {
    const documents::DocumentKind& d = bank_kind();
    const tl::db::ResultSet row =
        p.conn.select("select zhid_r, zhid_c from " + d.header() + " where dh = ?", {p.text("dh")});
    if (row.rows.isEmpty()) p.fail(documents::kNoDocument);
    const qint64 into = row.rows[0][0].toLongLong();
    const qint64 outOf = row.rows[0][1].toLongLong();
    if (into == outOf) p.fail(kSameAccount);
    approve_header(p, d, {{&kPaidInto, into}, {&kPaidOutOf, outOf}});
}

}  // namespace

void register_bank_transfers(tl::db::ProcRegistry& r) {
    const documents::DocumentKind& d = bank_kind();
    const QString header = d.header() + u'.';
    r.add({"a_bank_save",
           {{"dh"},
            {"rq"},
            {"fp_no", false, header + "fp_no"},
            {"zhaiyao", false, header + "zhaiyao"},
            tl::db::typedNumber("je", header + "je"),
            {"zhid_r"},
            {"zhid_c"},
            {"bmid"},
            {"sellid"}},
           save_transfer});
    register_money_document(r, d, {approve_transfer});
}

}  // namespace tl::server::money
