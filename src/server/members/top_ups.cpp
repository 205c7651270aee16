#include "server/members/top_ups.h"

#include "platform/db/value_text.h"
#include "server/counters.h"
#include "server/documents/arguments.h"
#include "server/documents/document_procedures.h"
#include "server/documents/refusals.h"
#include "server/shell/period_close.h"

namespace tl::server::members {

namespace {

using documents::FieldTarget;
using documents::FieldType;
using documents::IdValue;
using documents::SaveField;

const SaveField kMember{"kid", FieldType::Id, FieldTarget::Header, {}, "zl_qy_kehu", QStringLiteral("会员")};
const SaveField kAccount{"zhid", FieldType::Id, FieldTarget::Header, {}, "zl_zhanghu", QStringLiteral("帐号")};
const QString kPrefix = QStringLiteral("HC");

// A change of `dh` that only a top-up in the approval state `approved`, of a period not
// closed, may take; when it changed nothing, the reason: no such top-up, the closed period
// (asked first, as every document asks it), or the approval state.
void change_top_up(const tl::db::ProcContext& p, const QString& change, QVariantList params, bool approved,
                   const QString& stateRefusal) {
    const QString dh = p.text(0);
    params << dh << (approved ? 1 : 0);
    if (p.conn.execCount(change + " where dh = ? and bit_en = ? and bit_jz = 0", params) > 0) return;
    const QVariant closed = p.conn.scalar("select bit_jz from h_chong where dh = ?", {dh});
    if (!closed.isValid()) p.fail(documents::kNoDocument);
    if (tl::db::valueInt(closed) == 1) p.fail(documents::kClosedPeriod);
    p.fail(stateRefusal);
}

// kid, rq, wid, uid, my_head, dh output: a new top-up of the member, numbered "HC" +
// day + sequence.
void number_top_up(tl::db::ProcContext& p) {
    const QVariant kid = documents::field_value(p, 0, kMember);
    const QString rq = documents::date_time_argument(p, 1, QStringLiteral("rq"));
    const QVariant wid = documents::field_value(p, 2, documents::kOutletField);
    const QVariant uid = documents::field_value(p, 3, documents::kOperatorField);
    documents::refuse_missing_rows(p, {{&kMember, kid.toLongLong()},
                                       {&documents::kOutletField, wid.toLongLong()},
                                       {&documents::kOperatorField, uid.toLongLong()}});
    const QString head = p.text(4);
    if (!head.isEmpty() && head != kPrefix)
        p.fail(QStringLiteral("单号前缀“%1”不是会员充值的前缀“%2”。").arg(head, kPrefix));
    const QString dh = documents::document_number(kPrefix, rq, next_number(p.conn, QStringLiteral("h_chong_dh")));
    p.conn.exec("insert into h_chong (dh, rq, kid, wid, uid) values (?, ?, ?, ?, ?)", {dh, rq, kid, wid, uid});
    p.setOutput(5, dh);
}

// dh, rq, kid, fen, je, wid, uid, memo, zhid: the top-up's fields, while it is not
// approved; an account of 0 names none.
void save_top_up(tl::db::ProcContext& p) {
    const QString rq = documents::date_time_argument(p, 1, QStringLiteral("rq"));
    const QVariant kid = documents::field_value(p, 2, kMember);
    const QVariant wid = documents::field_value(p, 5, documents::kOutletField);
    const QVariant uid = documents::field_value(p, 6, documents::kOperatorField);
    const QVariant zhid = documents::field_value(p, 8, kAccount);
    QVector<IdValue> named = {{&kMember, kid.toLongLong()},
                              {&documents::kOutletField, wid.toLongLong()},
                              {&documents::kOperatorField, uid.toLongLong()}};
    if (zhid.toLongLong() != 0) named.append({&kAccount, zhid.toLongLong()});
    documents::refuse_missing_rows(p, named);
    change_top_up(p, "update h_chong set rq = ?, kid = ?, fen = ?, je = ?, wid = ?, uid = ?, memo = ?, zhid = ?",
                  {rq, kid, p.number(3), p.number(4), wid, uid, p.text(7), zhid}, false, documents::kAlreadyApproved);
}

void approve_top_up(tl::db::ProcContext& p) {
    change_top_up(p, "update h_chong set bit_en = 1", {}, false, documents::kAlreadyApproved);
}

void reverse_top_up(tl::db::ProcContext& p) {
    change_top_up(p, "update h_chong set bit_en = 0", {}, true, documents::kNotApproved);
}

void delete_top_up(tl::db::ProcContext& p) {
    change_top_up(p, "delete from h_chong", {}, false, documents::kApprovedDocument);
}

}  // namespace

void register_top_ups(tl::db::ProcRegistry& r) {
    r.add({"h_chong_dh", {{"kid"}, {"rq"}, {"wid"}, {"uid"}, {"my_head"}, {"dh", true}}, number_top_up});
    r.add({"h_chong_save",
           {{"dh"}, {"rq"}, {"kid"}, {"fen"}, {"je"}, {"wid"}, {"uid"}, {"memo"}, {"zhid"}},
           save_top_up});
    r.storeArgumentsIn("h_chong_save", "h_chong");
    r.add({"h_chong_en", {{"dh"}}, approve_top_up});
    r.add({"h_chong_en_f", {{"dh"}}, reverse_top_up});
    r.add({"h_chong_del", {{"dh"}}, delete_top_up});
    register_closable_table(QStringLiteral("h_chong"), QStringLiteral("rq"));
}

}  // namespace tl::server::members
