/*
 * Registers the POS hand-over as a money document and adds its own line save, line removal and
 * approval step. The header's je is derived data: removing the lines sets it to 0 and each saved
 * line recomputes it, so lines of 100 and 50 take it from 0 to 100 and then 150. The handlers
 * share one document kind, while the SQL for lines and totals names the pos_jk tables directly.
 */
#include "server/pos/pos_handover.h"

#include "server/documents/arguments.h"
#include "server/documents/document_state.h"
#include "server/documents/refusals.h"
#include "server/documents/totals.h"
#include "server/money/money_document.h"

namespace tl::server::pos {

namespace {

using documents::IdValue;
using money::id_field;

const documents::SaveField kOutlet = id_field("jwid", "csys_wd", QStringLiteral("交款网点"));

// Built once on the first call; the handlers and the registration then use the same object.
const documents::DocumentKind& handover() {
    static const documents::DocumentKind d =
        money::money_document("pos_jk", "PJ", QStringLiteral("POS交款"), {kOutlet});
    return d;
}

// dh, zhid, fsid, je, bmid, sellid, memo, jwid, zhaiyao, yw_kind: one line and the header's
// fields; the header's je is the total of its lines after it.
void save_line(tl::db::ProcContext& p) {
    const documents::DocumentKind& d = handover();
    const QString dh = p.text("dh");
    const QVariant zhid = documents::field_value(p, money::kAccount);
    const QVariant fsid = documents::field_value(p, money::kMethod);
    const QVariant bmid = documents::field_value(p, money::kDepartment);
    const QVariant sellid = documents::field_value(p, money::kEmployee);
    const QVariant jwid = documents::field_value(p, kOutlet);
    // The header goes through change_open_header before the line is inserted, along with the text
    // for an approved document and the five ids paired with the fields they came from. The line
    // insert below has no check of its own.
    documents::change_open_header(p, d, "update " + d.header() + " set jwid = ?, zhaiyao = ?, yw_kind = ?",
                                  {jwid, p.text("zhaiyao"), p.text("yw_kind")}, dh, documents::kAlreadyApproved,
                                  {{&money::kAccount, zhid.toLongLong()},
                                   {&money::kMethod, fsid.toLongLong()},
                                   {&money::kDepartment, bmid.toLongLong()},
                                   {&money::kEmployee, sellid.toLongLong()},
                                   {&kOutlet, jwid.toLongLong()}});
    p.conn.exec("insert into pos_jk_mx (dh, zhid, fsid, je, bmid, sellid, memo) values (?, ?, ?, ?, ?, ?, ?)",
                {dh, zhid, fsid, p.arg("je"), bmid, sellid, p.text("memo")});
    // The total is summed afresh from the stored lines instead of adding this line's je, so it
    // must run after the insert. dh is bound twice, first for the inner sum and then for the
    // header row.
    p.conn.exec(
        "update pos_jk_zhu set je = " +
            documents::kept_amount(QStringLiteral("(select coalesce(sum(je), 0) from pos_jk_mx where dh = ?)")) +
            " where dh = ?",
        {dh, dh});
}

// dh, uid, rq: a hand-over without lines hands nothing over.
void approve(tl::db::ProcContext& p) {
    // The line count follows the header's approval, so refusing an empty hand-over relies on the
    // failure undoing that approval with the rest of the call.
    money::approve_header(p, handover());
    if (documents::line_count(p, handover(), p.text("dh")) == 0) p.fail(QStringLiteral("单据没有明细，不能审核。"));
}

}  // namespace

void register_pos_handover(tl::db::ProcRegistry& r) {
    // With the lines gone no save has yet recomputed the total, so je is reset here to keep it
    // equal to the sum of no lines.
    r.add({"pos_jk_mx_del", {{"dh"}}, [](tl::db::ProcContext& p) {
               money::delete_lines(p, handover());
               p.conn.exec("update pos_jk_zhu set je = 0 where dh = ?", {p.text("dh")});
           }});
    r.add({"pos_jk_save",
           {{"dh"},
            {"zhid"},
            {"fsid"},
            tl::db::typedNumber("je", "pos_jk_mx.je"),
            {"bmid"},
            {"sellid"},
            {"memo", false, "pos_jk_mx.memo"},
            {"jwid"},
            {"zhaiyao", false, "pos_jk_zhu.zhaiyao"},
            {"yw_kind", false, "pos_jk_zhu.yw_kind"}},
           save_line});
    // The steps must be complete, hasLines included, before they are passed to the registration
    // below.
    money::MoneySteps steps{approve};
    steps.hasLines = true;
    money::register_money_document(r, handover(), steps);
}

}  // namespace tl::server::pos
