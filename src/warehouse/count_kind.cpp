/*
 * Builds the descriptor that turns the general goods document into a stock count. It starts from
 * the purchase-side partner kind and replaces what differs: header, line columns, save parameters,
 * and the steps of approval and its reversal. The descriptor also carries the line recalculation,
 * which ties book, counted and difference quantities together and prices the difference. It is
 * built once, on first use, and shared by reference from then on.
 */
#include "warehouse/count_kind.h"

#include "docengine/kind_parts.h"

namespace tl::warehouse {

using namespace tl::docengine;
using namespace parts;

namespace {

// The sum or difference of two quantities, exactly; empty where either is.
void set_sum(LineFields& line, const char* target, const char* a, const char* b, bool subtract) {
    // Clears the target instead of leaving it, so a figure from earlier input cannot survive once
    // one of its operands is emptied.
    if (line.isEmpty(a) || line.isEmpty(b)) return line.set(target, QVariant());
    const tl::db::DecimalDigits x = line.kept(a), y = line.kept(b);
    line.setFigure(target, subtract ? x.minus(y) : x.plus(y));
}

// Each entry pairs a line field with the SQL that reads it; where the two names differ an alias
// gives the result the field's name. The Enter targets form a chain from the unit through
// attribute, warehouse, book, counted, difference and price to the batch number, so removing or
// renaming a field means mending the entry that points to it.
QVector<LineColumn> count_columns() {
    using E = EnterAction;
    QVector<LineColumn> cols = {
        {"h_code", "H.h_code", {}, "编码", E::SearchCode, {}},
        {"h_name", "H.h_name", {}, "名称", E::Nothing, {}},
        {"h_xh", "H.h_xh", {}, "型号", E::Nothing, {}},
        {"jy_h_jldw", "J.name jy_h_jldw", {}, "单位", E::SelectTarget, "hk_name"},
        {"hk_name", "HK.name hk_name", {}, "属性", E::SelectTarget, "ck_name", ListSource::Attributes},
        {"h_color", "H.h_color", {}, "颜色", E::Nothing, {}},
        {"h_chima", "H.h_chima", {}, "尺码", E::Nothing, {}},
        {"ck_name", "C.name ck_name", {}, "仓库", E::SelectTarget, "kc_sl", ListSource::Warehouses, "ckid"},
        {"kc_sl", "M.kc_sl", {}, "账面数量", E::RecalcSelectTarget, "pd_sl"},
        {"pd_sl", "M.pd_sl", {}, "盘点数量", E::RecalcSelectTarget, "h_sl"},
        {"h_sl", "M.h_sl", {}, "盈亏数量", E::RecalcSelectTarget, "h_dj"},
        {"h_dj_zl", "M.h_dj_zl", {}, "参考价", E::Nothing, {}},
        {"h_dj", "M.h_dj", {}, "单价", E::RecalcSelectTarget, "h_pihao"},
        {"h_je", "M.h_je", {}, "盈亏金额", E::Nothing, {}},
        {"h_pihao", "M.h_pihao", {}, "批号", E::NextVisible, {}},
        // a date saved empty shows empty (and is saved empty again)
        {"h_scrq", "real_date(M.h_scrq) h_scrq", {}, "生产日期", E::NextVisible, {}},
        {"h_yxrq", "real_date(M.h_yxrq) h_yxrq", {}, "有效日期", E::NextVisible, {}},
        {"h_memo", "M.h_memo", {}, "备注", E::AppendLine, {}},
        {"dh", "M.dh", {}, "单号", E::Nothing, {}},
        {"orderid", "M.orderid", {}, "行号", E::Nothing, {}},
    };
    for (LineColumn& c : cols) {
        if (c.field == QLatin1String("h_sl")) c.popup = LinePopup::Stock;
        if (c.field == QLatin1String("h_pihao")) c.popup = LinePopup::Batch;
    }
    return cols;
}

// Describes a parameter sent as an id although the line holds a name or code: the text in `field`
// is matched against `column` of `table`.
SaveParam line_id(const char* name, const char* field, const char* table, const char* column) {
    return {name, ParamSource::LineId, field, {}, table, column};
}

// jxc_kc_pd_save's 22 parameters.
QVector<SaveParam> count_save_params() {
    // The document number and six ids, then six figures, then nine more make up the 22.
    QVector<SaveParam> p = {{"dh", ParamSource::Number, {}, {}, {}, {}},
                            line_id("ckid", "ck_name", "zl_ck", "name"),
                            line_id("hid", "h_code", "zl_hp", "h_code"),
                            line_id("hkid", "hk_name", "zl_hk", "name"),
                            line_id("hjid", "jy_h_jldw", "zl_h_jldw", "name"),
                            header_id("bmid", "zl_bumen", "name"),
                            header_id("sellid", "zl_yg", "y_name")};
    for (const char* n : {"kc_sl", "pd_sl", "h_sl", "h_dj_zl", "h_dj", "h_je"}) p << line_number(n);
    p << line_text("h_memo") << line_text("h_pihao") << line_text("h_scrq", "2000-01-01")
      << line_text("h_yxrq", "2000-01-01") << SaveParam{"rq", ParamSource::DocumentDate, {}, {}, {}, {}}
      << header_id("kid", "zl_qy_gys", "caption") << header_text("zhaiyao")
      << SaveParam{"yw_kind", ParamSource::KindText, {}, {}, {}, {}}
      << SaveParam{"orderid", ParamSource::OrderId, "orderid", {}, {}, {}};
    return p;
}

// A count declares whatever difference it found: approval checks the matrix and the S/N
// numbers, not the stock.
QVector<Step> count_approve_steps() {
    // The procedure call stands last, behind the checks and the operator's confirmation; the same
    // holds for the reversal.
    return {step(StepKind::SaveWhenSetting),
            step(StepKind::RequireNumber),
            size_colour_check(),
            serial_check(),
            step(StepKind::ClosedPeriod, kClosedPeriodText),
            save_first_check(),
            approve_confirm(),
            step(StepKind::Call)};
}

// Its gains became batches: once one was drawn on, the count stands.
QVector<Step> count_reverse_steps() {
    return {step(StepKind::MustBeApproved, "单据未审核，不能反审核。"),
            step(StepKind::ClosedPeriod, kClosedPeriodText),
            voucher_guard(),
            batches_drawn_guard(),
            reverse_confirm(),
            step(StepKind::Call)};
}

DocumentKind make_count_kind() {
    DocumentKind k = partner_kind(kPurchaseSide, "jxc_kc_pd", "盘点单", "PD");
    k.businessKind = "盘点";
    k.browserLabel = "仓库盘点";
    // Takes just the first of the partner fields, the supplier itself, and follows it with
    // warehouse, date and people.
    k.header = QVector<HeaderField>{partner_fields(kPurchaseSide, "").first(), warehouse_field(), date_field()} +
               people_fields();
    // Must follow the assignment above, which would otherwise overwrite it.
    k.header.first().onChange = OnChange::Nothing;  // it has no contact to fill
    k.columns = count_columns();
    k.footerSums = {"h_je"};
    k.recalc = recalc_count_line;
    k.lineDefaults.unitFlag.clear();  // every quantity is in the base unit
    k.bookQuantity = "kc_sl";
    k.countedQuantity = "pd_sl";
    k.serialTable = k.key + "_xlh";
    // Together with the emptied formula dialog below, this drops the formulas that the partner
    // kind may have brought along.
    k.formulaTable.clear();
    k.batchNumberSuffix = "的批号/生产批号不能为空";
    k.expirySuffix = "有效日期不能为空";
    k.closedPeriod = {false, false};
    k.saveParams = count_save_params();
    k.approveSteps = count_approve_steps();
    k.reverseSteps = count_reverse_steps();
    k.deleteSteps = delete_steps(false, kTip);
    k.print = {false, {}};
    k.dialogs.serials = "Tfrm_" + k.key + "_xlh";
    k.dialogs.formulas.clear();
    return k;
}

}  // namespace

// Works out the quantity before the amount, which depends on it. An ordinary line with book 10,
// counted 7 and price 3.5 gets difference -3 and amount -10.5; a difference typed there is
// replaced, since it is always taken from the other two. A size-colour line goes the other way:
// book 10 and a matrix total of -3 give counted 7.
void recalc_count_line(LineFields& line, const LineGoods& goods) {
    if (goods.sizeColour) set_sum(line, "pd_sl", "kc_sl", "h_sl", false);
    else set_sum(line, "h_sl", "pd_sl", "kc_sl", true);
    if (line.isEmpty("h_sl") || line.isEmpty("h_dj")) line.set("h_je", QVariant());
    else line.setFigure("h_je", line.kept("h_sl").times(line.kept("h_dj")));
}

const DocumentKind& stock_count_kind() {
    // A function-local static, so the reference handed out stays valid for the windows that keep
    // it.
    static const DocumentKind kind = make_count_kind();
    return kind;
}

}  // namespace tl::warehouse
