/*
 * Saves and deletes production tasks on top of the shared header-and-lines helpers. Each handler
 * reads dh, refuses a finished task and only then writes; the save also checks the header, both
 * goods items, the department and the employee before its first statement that changes data. A
 * save carries the whole header and one material line, so a task with several materials is saved
 * by several calls. The parameter declarations are derived from the names in kSaveParameters.
 */
#include "server/documents/arguments.h"
#include "server/planning/plan_document.h"
#include "server/planning/planning_procedures.h"

namespace tl::server::planning {

namespace {

using documents::FieldTarget;
using documents::FieldType;
using documents::SaveField;

// The key yields jxc_scrw_zhu and jxc_scrw_mx in the shared helpers, but the SQL and column names
// below spell these tables out, so a changed key must be changed there too.
const PlanDocument kTask{QStringLiteral("jxc_scrw"), QStringLiteral("SC"), QStringLiteral("生产任务单")};

// The zh_ prefix separates a header value from the line value of the same name: zh_jh_sl goes to
// the header's jh_sl, jh_sl to the line's. save_parameters relies on this prefix and on the _sl
// ending.
const QStringList kSaveParameters = {"dh",       "rq",       "zh_hid", "zh_jh_sl", "zh_sj_sl", "beg_rq",
                                     "jhend_rq", "sjend_rq", "bmid",   "sellid",   "zhaiyao",  "dd_dh",
                                     "bit_end",  "hid",      "jh_sl",  "sj_sl",    "memo",     "uid"};

SaveField id_field(const char* name, const char* table, const char* label) {
    return {name, FieldType::Id, FieldTarget::Header, {}, table, QString::fromUtf8(label)};
}
const SaveField kDepartment = id_field("bmid", "zl_bumen", "部门");
const SaveField kEmployee = id_field("sellid", "zl_yg", "人员");

// A finished task stays as it is unless the operator's role may reverse approvals (the
// right that opens it in the editor).
void refuse_finished(const tl::db::ProcContext& p, const QString& dh) {
    const QVariant uid = documents::field_value(p, documents::kOperatorField);
    const bool finished =
        p.conn.scalar("select count(*) from jxc_scrw_zhu where dh = ? and bit_end = 1", {dh}).toInt() > 0;
    // A number without a header also counts as unfinished, so this check does not replace
    // refuse_missing_document.
    if (!finished) return;
    // The inner join finds nothing for an unknown operator or one whose role row is missing, and
    // both are refused like a role without the right.
    const bool mayReopen = p.conn
                               .scalar(
                                   "select count(*) from csys_user U join csys_role R on R.autoid = U.roleid"
                                   " where U.autoid = ? and R.bit_shf = 1",
                                   {uid})
                               .toInt() > 0;
    if (!mayReopen) p.fail(QStringLiteral("生产任务单“%1”已完工，不能修改或删除。").arg(dh));
}

// An empty argument becomes a null QVariant, which clears the date column, and never reaches the
// date parser.
QVariant date_or_null(const tl::db::ProcContext& p, const char* name) {
    if (p.text(name).isEmpty()) return {};
    return documents::date_time_argument(p, QString::fromLatin1(name));
}

// One material line with the header: the header takes the values passed every time; its
// entry date is the one given when it was numbered.
void save_task(tl::db::ProcContext& p) {
    const QString dh = p.text("dh");
    refuse_missing_document(p, kTask, dh);
    // This reads the stored bit_end, before the update below writes the new one. The save that
    // finishes a task therefore passes, while the next save needs the right, and an operator who
    // has it can reopen the task by passing 0.
    refuse_finished(p, dh);
    // The header's product and the line's material come from the same goods table but are refused
    // under different labels.
    const qint64 product = goods_id(p, p.integer("zh_hid"), QStringLiteral("产品"));
    const qint64 hid = goods_id(p, p.integer("hid"), QStringLiteral("货品"));
    const QVariant bmid = documents::field_value(p, kDepartment);
    const QVariant sellid = documents::field_value(p, kEmployee);
    documents::refuse_missing_rows(p, {{&kDepartment, bmid.toLongLong()}, {&kEmployee, sellid.toLongLong()}});
    // Just the exact text 1 finishes the task; an empty or other value stores 0.
    const int bitEnd = p.text("bit_end") == QLatin1String("1") ? 1 : 0;
    // Every listed column is overwritten, so the caller must repeat the full header with each
    // line: a date left empty here erases the stored one.
    p.conn.exec(
        "update jxc_scrw_zhu set hid = ?, jh_sl = ?, sj_sl = ?, beg_rq = ?, jhend_rq = ?, sjend_rq = ?,"
        " bmid = ?, sellid = ?, zhaiyao = ?, dd_dh = ?, bit_end = ? where dh = ?",
        {product, p.keptNumber("zh_jh_sl"), p.keptNumber("zh_sj_sl"), date_or_null(p, "beg_rq"),
         date_or_null(p, "jhend_rq"), date_or_null(p, "sjend_rq"), bmid, sellid, p.text("zhaiyao"), p.text("dd_dh"),
         bitEnd, dh});
    store_line(p, kTask, dh, hid, {"jh_sl", "sj_sl", "memo"},
               {p.keptNumber("jh_sl"), p.keptNumber("sj_sl"), p.text("memo")});
}

// jxc_scrw_del(zh_hid, mx_hid, dh, uid): the task with its lines.
void remove_task(tl::db::ProcContext& p) {
    const QString dh = p.text("dh");
    // The check has to precede the delete, since it reads the header row that the delete removes.
    refuse_finished(p, dh);
    delete_document(p, kTask, dh);
}

// jxc_scrw_mx_del(dh, hid, uid): one material line.
void remove_line(tl::db::ProcContext& p) {
    const QString dh = p.text("dh");
    refuse_finished(p, dh);
    delete_line(p, kTask, dh, p.integer("hid"));
}

// Ties the parameters that have a matching column to it by name. For example, zh_sj_sl loses its
// first three characters and becomes jxc_scrw_zhu.sj_sl, sj_sl becomes jxc_scrw_mx.sj_sl, and bmid
// gets no column.
QVector<tl::db::ProcParam> save_parameters() {
    QVector<tl::db::ProcParam> params;
    for (const QString& name : kSaveParameters) {
        const bool quantity = name.endsWith(QLatin1String("_sl"));
        const bool onHeader = name.startsWith(QLatin1String("zh_"));
        // a quantity is typed: one finer than its column is refused, never rounded
        params.append({name, false,
                       quantity ? (onHeader ? "jxc_scrw_zhu." + name.mid(3) : "jxc_scrw_mx." + name)
                       : name == u"zhaiyao" || name == u"dd_dh" ? "jxc_scrw_zhu." + name
                       : name == u"memo"                        ? QStringLiteral("jxc_scrw_mx.memo")
                                                                : QString(),
                       quantity ? tl::db::ExtraDecimals::Refuse : tl::db::ExtraDecimals::Round});
    }
    return params;
}

}  // namespace

void register_task_procedures(tl::db::ProcRegistry& r) {
    register_numbering(r, kTask);
    r.add({"jxc_scrw_save", save_parameters(), save_task});
    r.add({"jxc_scrw_del", {{"zh_hid"}, {"mx_hid"}, {"dh"}, {"uid"}}, remove_task});
    r.add({"jxc_scrw_mx_del", {{"dh"}, {"hid"}, {"uid"}}, remove_line});
}

}  // namespace tl::server::planning
