/*
 * Assembles the description that the production documents have in common. production_kind starts
 * from the partnerless kind and replaces its header, columns, checks, save parameters and steps,
 * steered by the flags and extra parameters of a ProductionWay. The result is returned by value,
 * so each document adjusts its own copy afterwards. The receiving step lists are separate, for
 * documents that bring goods into stock.
 */
#include "production/production_kind_parts.h"

#include "docengine/kind_parts.h"
#include "docengine/source_share.h"
#include "shell/contexts.h"
#include "warehouse/in_out_kind_parts.h"

namespace tl::production::parts {

using namespace tl::docengine;
using namespace tl::docengine::parts;

namespace {

// The control's name is derived from the key: "bmid" gives "combox_bmid".
HeaderField combo_field(const char* key, const QString& label, const char* loadColumn, ListSource list) {
    return {.key = key,
            .control = QString("combox_") + key,
            .label = label,
            .loadColumn = loadColumn,
            .controlKind = ControlKind::Combo,
            .list = list};
}

// Above the lines, in the Enter chain's order: the department, the employee (narrowed to
// the department's) and the warehouse, then the date and number; below them the outlet,
// the summary, the maker and the approver.
QVector<HeaderField> production_header(const char* employeeLabel) {
    HeaderField department = combo_field("bmid", "部门：", "bmname", ListSource::Departments);
    department.onChange = OnChange::NarrowEmployees;
    return QVector<HeaderField>{department, combo_field("sellid", employeeLabel, "y_name", ListSource::Employees),
                                combo_field("ckid", "仓库：", "ck_name", ListSource::Warehouses), date_field()} +
           below_lines({});
}

// Taken over from an issue, a line proposes what the issue line still holds and names it.
void take_from_source(QVector<LineColumn>& cols) {
    // Columns are matched by field name, so one that is missing or renamed is passed over without
    // an error and keeps the select it had.
    for (LineColumn& c : cols) {
        if (c.field == QLatin1String("jy_h_sl") || c.field == QLatin1String("h_sl") ||
            c.field == QLatin1String("h_je") || c.field == QLatin1String("HT_je"))
            c.sourceSelect = outstanding_column(c.field);
        // The word after the column is its SQL alias and repeats the field's name, so the value
        // arrives under the name the line uses.
        if (c.field == QLatin1String("old_dh")) c.sourceSelect = "M.dh old_dh";
        if (c.field == QLatin1String("old_rq")) c.sourceSelect = "ZH.rq old_rq";
        // what later documents took from the line, which the server keeps: nothing yet
        if (c.field == QLatin1String("old_sl")) c.sourceSelect = "0 old_sl";
    }
}

QVector<LineColumn> production_columns(const ProductionWay& way) {
    QVector<LineColumn> cols = tl::warehouse::parts::in_out_columns(way.sourceColumns);
    if (way.sourceColumns) take_from_source(cols);
    // Inserting at size - 1 puts the task number just before the last column: with 20 columns it
    // takes index 19 and the old last one moves to 20. The list must not be empty.
    if (way.taskLines)
    cols.insert(cols.size() - 1, {"scrw_dh", "M.scrw_dh", {}, "生产任务单", EnterAction::Nothing, {}});
    return cols;
}

// A LineId entry names the line's field and the table and column it is matched in: `ckid` comes
// from `ck_name` through zl_ck.name. The document's own parameters follow the shared ones, which
// is how the receipt adds its cost parts.
QVector<SaveParam> production_save_params(const ProductionWay& way) {
    QVector<SaveParam> p = {{"dh", ParamSource::Number, {}, {}, {}, {}},
                            {"ckid", ParamSource::LineId, "ck_name", {}, "zl_ck", "name"},
                            {"hid", ParamSource::LineId, "h_code", {}, "zl_hp", "h_code"},
                            {"hkid", ParamSource::LineId, "hk_name", {}, "zl_hk", "name"},
                            {"jy_hjid", ParamSource::LineId, "jy_h_jldw", {}, "zl_h_jldw", "name"}};
    for (const char* n : {"h_dj_zl", "h_dj", "h_sl", "h_je", "ht_je"}) p << line_number(n);
    p << line_text("h_memo") << line_text("h_pihao") << line_text("h_scrq", "2000-01-01")
      << line_text("h_yxrq", "2000-01-01") << SaveParam{"rq", ParamSource::DocumentDate, {}, {}, {}, {}}
      << header_id("bmid", "zl_bumen", "name") << header_id("sellid", "zl_yg", "y_name") << header_text("zhaiyao")
      << SaveParam{"yw_kind", ParamSource::KindText, {}, {}, {}, {}} << line_text("jy_h_bv", "1")
      << line_text("jy_h_dj", "0") << line_text("jy_h_sl", "0");
    p << formula_params_and_key() << way.ownParams;
    // The same flag adds the column in production_columns; the two have to change together, or the
    // task number would be shown and not saved, or saved without a column.
    if (way.taskLines) p << line_text("scrw_dh");
    return p;
}

}  // namespace

// The order matters: the partnerless kind comes first because everything assigned after it
// overrides its values, and the serial names below are built from the key it has set.
DocumentKind production_kind(const char* key, const char* caption, const char* prefix, const ProductionWay& way) {
    // The default names go in as addresses, not as texts. A kind is built once and kept in a
    // static, so a copied text would stay as it was at that moment.
    DocumentKind k = partnerless_kind(
        key, caption, prefix, {"bit_cg", &tl::shell::def_cg_hk_name, &tl::shell::def_cg_ck_name, "h_jia_cg_can"});
    // For "jxc_ling" this gives the table "jxc_ling_xlh" and, below, the dialog
    // "Tfrm_jxc_ling_xlh".
    k.serialTable = k.key + "_xlh";
    k.dialogs.serials = "Tfrm_" + k.key + "_xlh";
    k.header = production_header(way.employeeLabel);
    k.columns = production_columns(way);
    k.footerSums = {"jy_h_sl", "h_sl", "h_je"};
    k.recalc = tl::warehouse::parts::recalc_without_discount;
    k.pickPreconditions = {{"ckid", "仓库不能为空", "仓库不能为空！"}};
    k.headerChecks = {{"bmid", "zl_bumen", "name", "部门为空或不正确,请重新选择"},
                      {"sellid", "zl_yg", "y_name", "领用人员为空或不正确,请重新选择"},
                      {"ckid", "zl_ck", "name", "仓库名称为空或不正确,请重新选择"}};
    k.batchNumberSuffix = "的批号/生产批号不能为空";
    k.expirySuffix = "有效日期不能为空";
    k.zeroQuantityText = "存在数量为0的货品，请重新录入";
    k.lineDeleteQuestion = "真的要删除吗？删除数据将不能恢复";
    k.closedPeriod.onRowChange = false;
    k.numberKeys = {header_id("bmid", "zl_bumen", "name"), header_id("sellid", "zl_yg", "y_name")};
    k.saveParams = production_save_params(way);
    // The material issue keeps these steps; the return and the receipt replace them with
    // receiving_reverse_steps, which also guards batches already drawn from. The guards stand
    // before the question, so the operator is not asked to confirm what would then be refused.
    k.reverseSteps = {step(StepKind::ClosedPeriod, kClosedPeriodText),
                      voucher_guard(),
                      step(StepKind::Confirm, "真的要反审核吗？请确认数据是否正确", Shown::Question),
                      step(StepKind::Call)};
    k.deleteSteps = delete_steps(false, kTip);
    return k;
}

// The checks run before the question and the call comes last. The receipt searches this list for
// its Confirm step to attach the zero-cost warning; if that step were removed, the warning would
// vanish without an error.
QVector<Step> receiving_approve_steps() {
    return {step(StepKind::SaveWhenSetting),
            step(StepKind::RequireNumber),
            serial_check(),
            size_colour_check(),
            step(StepKind::ClosedPeriod, kClosedPeriodText),
            save_first_check(),
            step(StepKind::Confirm, "真的要审核吗？请确认数据是否正确", Shown::Question),
            step(StepKind::Call)};
}

// The batch guard has to precede the call, since goods already issued from a batch cannot be taken
// back out of stock with it.
QVector<Step> receiving_reverse_steps() {
    return {step(StepKind::ClosedPeriod, kClosedPeriodText), voucher_guard(), batches_drawn_guard(), reverse_confirm(),
            step(StepKind::Call)};
}

}  // namespace tl::production::parts
