#include "docengine/production_kind_parts.h"

#include "docengine/in_out_kind_parts.h"
#include "docengine/kind_parts.h"
#include "docengine/source_share.h"
#include "shell/contexts.h"

#include <algorithm>

namespace tl::docengine::parts {

namespace {

// Above the lines, in the Enter chain's order: the department, the employee (narrowed to
// the department's) and the warehouse, then the date and number; below them the outlet,
// the summary, the maker and the approver. A new document names no department, employee
// or warehouse until the operator picks them, so what is typed first lands in an empty box.
QVector<HeaderField> production_header(const char* employeeLabel) {
    HeaderField department = combo_field("bmid", "部门：", "bmname", ListSource::Departments);
    department.onChange = OnChange::NarrowEmployees;
    department.startsEmpty = true;
    HeaderField employee = combo_field("sellid", employeeLabel, "y_name", ListSource::Employees);
    employee.startsEmpty = true;
    return QVector<HeaderField>{department, employee, combo_field("ckid", "仓库：", "ck_name", ListSource::Warehouses),
                                date_field()} +
           below_lines({});
}

// Taken over from an issue (or a template), a line proposes what the source line still
// holds, names it and keeps its whole quantity.
void take_from_source(QVector<LineColumn>& cols) {
    for (LineColumn& c : cols) {
        if (c.field == QLatin1String("jy_h_sl") || c.field == QLatin1String("h_sl") ||
            c.field == QLatin1String("h_je") || c.field == QLatin1String("HT_je"))
            c.sourceSelect = outstanding_column(c.field);
        if (c.field == QLatin1String("old_dh")) c.sourceSelect = "M.dh old_dh";
        if (c.field == QLatin1String("old_rq")) c.sourceSelect = "ZH.rq old_rq";
        if (c.field == QLatin1String("old_sl")) c.sourceSelect = "M.h_sl old_sl";
    }
}

QVector<LineColumn> production_columns(const ProductionWay& way) {
    QVector<LineColumn> cols = in_out_columns(way.sourceColumns);
    if (way.sourceColumns) take_from_source(cols);
    if (way.taskLines) {  // before the amount with tax
        const auto amount =
            std::find_if(cols.cbegin(), cols.cend(), [](const LineColumn& c) { return c.field == "HT_je"; });
        cols.insert(amount - cols.cbegin(), {"scrw_dh", "M.scrw_dh", {}, "生产任务单", EnterAction::Nothing, {}});
    }
    return cols;
}

QVector<SaveParam> production_save_params(const ProductionWay& way) {
    QVector<SaveParam> p = in_out_line_params();
    p << formula_params_and_key() << way.ownParams;
    if (way.taskLines) p << line_text("scrw_dh");
    return p;
}

}  // namespace

DocumentKind production_kind(const char* key, const char* caption, const char* prefix, const ProductionWay& way) {
    DocumentKind k = partnerless_kind(
        key, caption, prefix, {"bit_cg", &tl::shell::def_cg_hk_name, &tl::shell::def_cg_ck_name, "h_jia_cg_can"});
    k.serialTable = k.key + "_xlh";
    k.dialogs.serials = "Tfrm_" + k.key + "_xlh";
    k.toolbar.serialsCaption = QStringLiteral("S/N");
    k.header = production_header(way.employeeLabel);
    k.columns = production_columns(way);
    k.footerSums = {"jy_h_sl", "h_sl", "h_je"};
    k.recalc = recalc_without_discount;
    k.pickPreconditions = {{"ckid", "仓库不能为空", "仓库不能为空！"}};
    k.headerChecks = {{"bmid", "zl_bumen", "name", "部门为空或不正确,请重新选择"},
                      {"sellid", "zl_yg", "y_name", "领用人员为空或不正确,请重新选择"},
                      {"ckid", "zl_ck", "name", "仓库名称为空或不正确,请重新选择"}};
    k.batchNumberSuffix = "的批号/生产批号不能为空";
    k.expirySuffix = "有效日期不能为空";
    k.zeroQuantityText = "存在数量为0的货品，请重新录入";
    k.newAsksBeforeDropping = false;
    k.closedPeriod.onRowChange = false;
    k.numberKeys = {header_id("bmid", "zl_bumen", "name"), header_id("sellid", "zl_yg", "y_name")};
    k.saveParams = production_save_params(way);
    k.reverseSteps = {step(StepKind::ClosedPeriod, kClosedPeriodText),
                      voucher_guard(),
                      step(StepKind::Confirm, "真的要反审核吗？请确认数据是否正确", Shown::Question),
                      step(StepKind::Call)};
    k.deleteSteps = delete_steps(false, kTip);
    return k;
}

void enter_through_amount(QVector<LineColumn>& columns) {
    for (LineColumn& c : columns)
        for (const char* field : {"h_dj", "h_je", "h_pihao", "h_scrq", "h_yxrq"})
            if (c.field == QLatin1String(field)) {
                c.enter = EnterAction::RecalcNextVisible;
                c.enterTarget.clear();
            }
}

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

QVector<Step> receiving_reverse_steps() {
    return {step(StepKind::ClosedPeriod, kClosedPeriodText), voucher_guard(), batches_drawn_guard(), reverse_confirm(),
            step(StepKind::Call)};
}

}  // namespace tl::docengine::parts
