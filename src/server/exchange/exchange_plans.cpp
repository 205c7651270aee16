/*
 * Registers the procedures that number, fill, approve, reverse and delete exchange plans, each a
 * header in h_huan_set_zhu with lines in h_huan_set_mx joined by dh. A save writes the header and
 * adds one line in the same call, so a plan of several lines is built by repeated saves that each
 * rewrite the header. Saving and deleting both change the header through change_open_header before
 * they touch the lines. An exchange sale is later checked against these rows.
 */
#include "server/exchange/exchange_plans.h"

#include "platform/db/value_text.h"
#include "server/documents/arguments.h"
#include "server/documents/document_procedures.h"
#include "server/documents/document_state.h"
#include "server/documents/refusals.h"
#include "server/money/money_document.h"

namespace tl::server::exchange {

namespace {

using documents::FieldTarget;
using documents::FieldType;
using documents::IdValue;
using documents::SaveField;

// A plan moves no stock and no money: it stays outside the period close and keeps no S/N.
documents::DocumentKind plan_kind() {
    // The money document's kind serves as the base, so the shared helpers for numbering, approval
    // and line deletion work on plans as well.
    documents::DocumentKind d = money::money_document("h_huan_set", "HS", QStringLiteral("换购设置"));
    d.closable = false;
    return d;
}

const documents::DocumentKind kPlan = plan_kind();

const SaveField kGoods = money::id_field("hid", "zl_hp", QStringLiteral("货品"));
const SaveField kAttribute = money::id_field("hkid", "zl_hk", QStringLiteral("属性"));
// The sale's check matches only plan lines with bit_yx = 1, so a line saved with 0 stays in the
// plan but permits no exchange.
const SaveField kValid{"bit_yx", FieldType::Flag, FieldTarget::Line};

// h_huan_set_save(dh, name, rq, begrq, endrq, zhaiyao, bmid, sellid, hid, hkid, h_dj, h_sl,
// fen, bit_yx, h_memo): the header's fields and one more line, while the plan is open.
void save_line(tl::db::ProcContext& p) {
    const QString dh = p.text("dh");
    const QString rq = documents::date_time_argument(p, QStringLiteral("rq"));
    const QString begrq = documents::date_time_argument(p, QStringLiteral("begrq"));
    // The sale's check needs endrq >= the current time, so an end stored as midnight closes the
    // plan as that day begins, not when it is over.
    const QString endrq = documents::date_time_argument(p, QStringLiteral("endrq"));
    // Equal dates pass. Both are compared as text, so the check relies on date_time_argument
    // returning a form that sorts by time.
    if (begrq > endrq) p.fail(QStringLiteral("开始日期不能晚于终止日期，请重新选择"));
    // a line's points are what the member gives up for it: negative points would add to
    // the member's points with every exchange
    if (tl::db::valueDouble(p.keptNumber("fen")) < 0) p.fail(QStringLiteral("积分不能为负数，请重新录入"));
    // The positions are used below: 0 and 1 go into the header, 2 and 3 into the line. Keep the
    // order when adding an entry.
    const QVector<IdValue> named = {
        {&money::kDepartment, documents::field_value(p, money::kDepartment).toLongLong()},
        {&money::kEmployee, documents::field_value(p, money::kEmployee).toLongLong()},
        {&kGoods, documents::field_value(p, kGoods).toLongLong()},
        {&kAttribute, documents::field_value(p, kAttribute).toLongLong()}};
    documents::change_open_header(
        p, kPlan, "update h_huan_set_zhu set name = ?, rq = ?, begrq = ?, endrq = ?, zhaiyao = ?, bmid = ?, sellid = ?",
        {p.text("name"), rq, begrq, endrq, p.text("zhaiyao"), named[0].id, named[1].id}, dh, documents::kAlreadyApproved, named);
    // Each call inserts a row and none is updated, so saving the same goods again adds a second
    // line. This comes after the header's change, which is what holds the save to an open plan.
    p.conn.exec(
        "insert into h_huan_set_mx (dh, hid, hkid, h_dj, h_sl, fen, bit_yx, h_memo) values (?, ?, ?, ?, ?, ?, ?, ?)",
        {dh, named[2].id, named[3].id, p.keptNumber("h_dj"), p.keptNumber("h_sl"), p.keptNumber("fen"),
         documents::field_value(p, kValid), p.text("h_memo")});
}

void delete_plan(tl::db::ProcContext& p) {
    const QString dh = p.text("dh");
    // The header goes first because the open check is made on it; the lines are deleted only once
    // that has passed.
    documents::change_open_header(p, kPlan, "delete from h_huan_set_zhu", {}, dh, documents::kApprovedDocument);
    p.conn.exec("delete from h_huan_set_mx where dh = ?", {dh});
}

}  // namespace

void register_exchange_plans(tl::db::ProcRegistry& r) {
    r.add({"h_huan_set_zhu_dh", documents::number_parameters(kPlan),
           [](tl::db::ProcContext& p) { documents::number_document(p, kPlan); }});
    r.add({"h_huan_set_mx_del", {{"dh"}}, [](tl::db::ProcContext& p) { money::delete_lines(p, kPlan); }});
    r.add({"h_huan_set_save",
           {{"dh"},
            {"name", false, "h_huan_set_zhu.name"},
            {"rq"},
            {"begrq"},
            {"endrq"},
            {"zhaiyao", false, "h_huan_set_zhu.zhaiyao"},
            {"bmid"},
            {"sellid"},
            {"hid"},
            {"hkid"},
            tl::db::typedNumber("h_dj", "h_huan_set_mx.h_dj"),
            tl::db::typedNumber("h_sl", "h_huan_set_mx.h_sl"),
            tl::db::typedNumber("fen", "h_huan_set_mx.fen"),
            {"bit_yx"},
            {"h_memo", false, "h_huan_set_mx.h_memo"}},
           save_line});
    r.add({"h_huan_set_en", {{"dh"}, {"uid"}, {"rq"}}, [](tl::db::ProcContext& p) {
               // An empty plan is refused before its header is approved; reversing needs no such
               // count.
               if (documents::line_count(p, kPlan, p.text("dh")) == 0) p.fail(documents::kNoLines);
               money::approve_header(p, kPlan);
           }});
    r.add({"h_huan_set_en_f", {{"dh"}, {"uid"}, {"rq"}}, [](tl::db::ProcContext& p) {
               money::reverse_header(p, kPlan);
           }});
    r.add({"h_huan_set_del", {{"dh"}}, delete_plan});
}

}  // namespace tl::server::exchange
