#include "server/members/top_ups.h"

#include "platform/db/value_text.h"
#include "server/counters.h"
#include "server/documents/arguments.h"
#include "server/documents/document_procedures.h"
#include "server/documents/refusals.h"
#include "server/documents/totals.h"
#include "server/shell/closed_period_guard.h"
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
    const QString dh = p.text("dh");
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
    const QVariant kid = documents::field_value(p, kMember);
    const QString rq = documents::date_time_argument(p, QStringLiteral("rq"));
    const QVariant wid = documents::field_value(p, documents::kOutletField);
    const QVariant uid = documents::field_value(p, documents::kOperatorField);
    documents::refuse_missing_rows(p, {{&kMember, kid.toLongLong()},
                                       {&documents::kOutletField, wid.toLongLong()},
                                       {&documents::kOperatorField, uid.toLongLong()}});
    const QString head = p.text("my_head");
    if (!head.isEmpty() && head != kPrefix)
        p.fail(QStringLiteral("单号前缀“%1”不是会员充值的前缀“%2”。").arg(head, kPrefix));
    const QString dh = documents::document_number(kPrefix, rq, next_number(p.conn, QStringLiteral("h_chong_dh")));
    p.conn.exec("insert into h_chong (dh, rq, kid, wid, uid) values (?, ?, ?, ?, ?)", {dh, rq, kid, wid, uid});
    p.setOutput("dh", dh);
}

// dh, rq, kid, fen, je, wid, uid, memo, zhid: the top-up's fields, while it is not
// approved; an account of 0 names none.
void save_top_up(tl::db::ProcContext& p) {
    const QString rq = documents::date_time_argument(p, QStringLiteral("rq"));
    const QVariant kid = documents::field_value(p, kMember);
    const QVariant wid = documents::field_value(p, documents::kOutletField);
    const QVariant uid = documents::field_value(p, documents::kOperatorField);
    const QVariant zhid = documents::field_value(p, kAccount);
    QVector<IdValue> named = {{&kMember, kid.toLongLong()},
                              {&documents::kOutletField, wid.toLongLong()},
                              {&documents::kOperatorField, uid.toLongLong()}};
    if (zhid.toLongLong() != 0) named.append({&kAccount, zhid.toLongLong()});
    documents::refuse_missing_rows(p, named);
    change_top_up(p, "update h_chong set rq = ?, kid = ?, fen = ?, je = ?, wid = ?, uid = ?, memo = ?, zhid = ?",
                  {rq, kid, p.keptNumber("fen"), p.keptNumber("je"), wid, uid, p.text("memo"), zhid}, false,
                  documents::kAlreadyApproved);
}

struct Balance {
    tl::db::DecimalDigits points;
    tl::db::DecimalDigits money;
};

// The member's points and stored value as the approved documents leave them, once the
// member's row is locked: approvals and reversals of one member's top-ups, and the
// exchange sales spending its points, take turns and each sees those committed before.
Balance member_balance(const tl::db::ProcContext& p, const QVariant& kid) {
    p.conn.exec(QStringLiteral("update zl_qy_kehu set qyid = qyid where autoid = ?"), {kid});
    const tl::db::ResultSet row =
        p.conn.select(QStringLiteral("select fen, chong_je from va_h_jifen where kid = ?"), {kid});
    if (row.rows.isEmpty()) return {};
    return {documents::amount_digits(row.rows[0][0]), documents::amount_digits(row.rows[0][1])};
}

// Refuses, after approval (`sign` 1) or reversal (-1) of top-up `dh`, a member's points or
// stored value below zero, naming what the top-up moves and what the member holds without it.
void refuse_balance_below_zero(const tl::db::ProcContext& p, int sign, const QString& reversal) {
    const tl::db::ResultSet topUp =
        p.conn.select(QStringLiteral("select kid, fen, je from h_chong where dh = ?"), {p.text("dh")});
    const QVariant kid = topUp.rows[0][0];
    const Balance moved{documents::amount_digits(topUp.rows[0][1]), documents::amount_digits(topUp.rows[0][2])};
    const Balance after = member_balance(p, kid);
    // what the member holds without the top-up
    const auto without = [sign](const tl::db::DecimalDigits& balance, const tl::db::DecimalDigits& top) {
        return (sign > 0 ? balance.minus(top) : balance.plus(top)).text();
    };
    const QString why = sign > 0 ? QStringLiteral("会员%1不足，不能审核：本单%1%2，会员现有%1%3。") : reversal;
    if (after.points.isNegative())
        p.fail(why.arg(QStringLiteral("积分"), moved.points.text(), without(after.points, moved.points)));
    if (after.money.isNegative())
        p.fail(why.arg(QStringLiteral("储值"), moved.money.text(), without(after.money, moved.money)));
}

// Outside a closed period, a top-up that would leave the member owing points or stored
// value (a negative top-up larger than what the member holds) is refused.
void approve_top_up(tl::db::ProcContext& p) {
    if (dated_in_closed_period(p.conn, QStringLiteral("h_chong"), p.text("dh"))) p.fail(documents::kClosedPeriod);
    change_top_up(p, "update h_chong set bit_en = 1", {}, false, documents::kAlreadyApproved);
    refuse_balance_below_zero(p, 1, {});
}

// While the points or the money the top-up brought are spent, it stays.
void reverse_top_up(tl::db::ProcContext& p) {
    change_top_up(p, "update h_chong set bit_en = 0", {}, true, documents::kNotApproved);
    refuse_balance_below_zero(p, -1, QStringLiteral("本单充值的%1已被使用，不能反审核：本单充值%1%2，会员现有%1%3。"));
}

void delete_top_up(tl::db::ProcContext& p) {
    change_top_up(p, "delete from h_chong", {}, false, documents::kApprovedDocument);
}

}  // namespace

void register_top_ups(tl::db::ProcRegistry& r) {
    r.add({"h_chong_dh", {{"kid"}, {"rq"}, {"wid"}, {"uid"}, {"my_head"}, {"dh", true}}, number_top_up});
    r.add({"h_chong_save",
           {{"dh"},
            {"rq"},
            {"kid"},
            tl::db::typedNumber("fen", "h_chong.fen"),
            tl::db::typedNumber("je", "h_chong.je"),
            {"wid"},
            {"uid"},
            {"memo"},
            {"zhid"}},
           save_top_up});
    r.storeArgumentsIn("h_chong_save", "h_chong");
    r.add({"h_chong_en", {{"dh"}}, approve_top_up});
    r.add({"h_chong_en_f", {{"dh"}}, reverse_top_up});
    r.add({"h_chong_del", {{"dh"}}, delete_top_up});
    register_closable_table(QStringLiteral("h_chong"), QStringLiteral("rq"));
    for (const char* name : {"h_chong_dh", "h_chong_save", "h_chong_en", "h_chong_en_f", "h_chong_del"})
        guard_document_books(r, QString::fromLatin1(name), QStringLiteral("h_chong"));
}

}  // namespace tl::server::members
