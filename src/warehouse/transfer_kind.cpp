#include "warehouse/transfer_kind.h"

#include "docengine/kind_parts.h"

#include <algorithm>

namespace tl::warehouse {

using namespace tl::docengine;
using namespace parts;

namespace {

// One side's warehouse or attribute in the header, a combo whose text new lines copy.
// Out side, supplier, in side, contact and date above the lines, in the order Enter walks
// them.
QVector<HeaderField> transfer_header() {
    const QVector<HeaderField> partner = partner_fields(kPurchaseSide, "");
    HeaderField supplier = partner[0];
    supplier.label = "供应商名：";
    return QVector<HeaderField>{combo_field("ckid", "调出仓库：", "ck_name", ListSource::Warehouses),
                                combo_field("hkid", "调出属性：", "hk_name", ListSource::Attributes),
                                supplier,
                                combo_field("ckid_m", "调入仓库：", "ck_name_m", ListSource::Warehouses),
                                combo_field("hkid_m", "调入属性：", "hk_name_m", ListSource::Attributes),
                                partner[1],
                                date_field()} +
           people_fields();
}

LineColumn side_column(const char* field, const char* select, const char* title, ListSource list, const char* headerKey,
                       LineLookup lookup = {}) {
    return {field, select, {}, title, EnterAction::NextVisible, {}, list, headerKey, lookup};
}

// The document line without its source columns: the quantity, price and unit ratio, then
// the out side's warehouse and attribute and the in side's; Enter moves on through the
// sides and recalculates in the amounts. No price pop-up.
QVector<LineColumn> transfer_columns() {
    const QVector<LineColumn> line = line_columns({"", "", ""});
    const auto column = [&line](const char* field) {
        return *std::find_if(line.cbegin(), line.cend(), [field](const LineColumn& c) { return c.field == field; });
    };
    QVector<LineColumn> columns;
    for (const char* field : {"h_code", "h_name", "h_xh", "jy_h_jldw", "canshua", "canshub", "canshuc", "canshud",
                              "canshue", "canshuf", "jy_h_sl", "jy_h_dj", "jy_h_bv"})
        columns << column(field);
    columns << side_column("ck_name", "C.name ck_name", "调出仓库", ListSource::Warehouses, "ckid")
            << side_column("hk_name", "HK.name hk_name", "调出属性", ListSource::Attributes, "hkid")
            << side_column("ck_name_m", "CM.name ck_name_m", "调入仓库", ListSource::Warehouses, "ckid_m",
                           {"zl_ck", "CM", "ckid_m"})
            << side_column("hk_name_m", "HKM.name hk_name_m", "调入属性", ListSource::Attributes, "hkid_m",
                           {"zl_hk", "HKM", "hkid_m"});
    for (const char* field : {"h_sl", "h_dj", "zk_bl", "zk_dj", "zk_je", "h_je", "T_lv", "t_dj", "t_je", "HT_je",
                              "bit_zp", "h_pihao", "h_scrq", "h_yxrq", "h_memo", "h_dj_zl", "orderid"})
        columns << column(field);
    for (LineColumn& c : columns) {
        if (c.popup == LinePopup::Prices) c.popup = LinePopup::None;
        if (c.enter == EnterAction::RecalcSelectTarget) c.enter = EnterAction::RecalcNextVisible;
    }
    return columns;
}

QVector<Step> transfer_approve_steps() {
    return {step(StepKind::SaveWhenSetting),
            step(StepKind::RequireNumber),
            size_colour_check(),
            serial_check(),
            serial_stock_check(),
            step(StepKind::ClosedPeriod, kClosedPeriodText),
            save_first_check(),
            approve_confirm(),
            stock_check(),
            step(StepKind::Call)};
}

// The 41 parameters of jxc_kc_db_save: the line (its unit as `hjid`), the date, supplier
// and contact, the line's in side, memo and kind, a cost of 0, the unit, the formula
// parameters and the line key.
QVector<SaveParam> transfer_save_params() {
    QVector<SaveParam> params = line_params();
    for (SaveParam& p : params)
        if (p.name == QLatin1String("jy_hjid")) p.name = QStringLiteral("hjid");
    const SaveParam inWarehouse{"ckid_m", ParamSource::LineId, "ck_name_m", {}, "zl_ck", "name"};
    const SaveParam inAttribute{"hkid_m", ParamSource::LineId, "hk_name_m", {}, "zl_hk", "name"};
    // the lines carry no cost of their own
    const SaveParam noCost{"fy_je", ParamSource::Fixed, {}, "0", {}, {}};
    const QVector<SaveParam> header = partner_params(kPurchaseSide).mid(0, 3);  // rq, kid, lxr
    return params + header +
           QVector<SaveParam>{inWarehouse,
                              inAttribute,
                              header_text("zhaiyao"),
                              SaveParam{"yw_kind", ParamSource::KindText, {}, {}, {}, {}},
                              noCost,
                              line_param("jy_h_bv"),
                              line_param("jy_h_dj"),
                              line_param("jy_h_sl")} +
           formula_params_and_key();
}

DocumentKind make_transfer_kind() {
    DocumentKind k = partner_kind(kPurchaseSide, "jxc_kc_db", "调拨单", "DB");
    k.browserLabel = "仓库调拨";
    k.businessKind = "调拨";
    k.partner.lastPriceOfPartner = false;
    k.lineDefaults = {"bit_xs", nullptr, nullptr, "h_jia_cg_can"};
    k.header = transfer_header();
    // two rows: the out side, the supplier and the number; the in side, the contact and the date
    k.headerLayout = {4, "kid"};
    k.columns = transfer_columns();
    k.outletWarehouses = false;
    k.batchesInStockOnly = true;
    k.closedPeriod = {false, false};
    k.pickPreconditions = {{"kid", "供应商不能为空", "供应商不能为空！"},
                           {"ckid", "调出仓库不能为空", "调出仓库不能为空！"},
                           {"hkid", "调出属性不能为空", "调出属性不能为空！"},
                           {"ckid_m", "调入仓库不能为空", "调入仓库不能为空！"},
                           {"hkid_m", "调入属性不能为空", "调入属性不能为空！"}};
    const QVector<NameCheck> sides = {{"ckid", "zl_ck", "name", "调出仓库为空或不正确,请重新选择"},
                                      {"hkid", "zl_hk", "name", "调出属性为空或不正确,请重新选择"},
                                      {"ckid_m", "zl_ck", "name", "调入仓库为空或不正确,请重新选择"},
                                      {"hkid_m", "zl_hk", "name", "调入属性为空或不正确,请重新选择"}};
    k.headerChecks = QVector<NameCheck>{{"kid", "zl_qy_gys", "caption", "供应商为空或不正确,请重新选择"}} + sides +
                     QVector<NameCheck>{{"bmid", "zl_bumen", "name", "部门为空或不正确,请重新选择"},
                                        {"sellid", "zl_yg", "y_name", "经办人员为空或不正确,请重新选择"}};
    k.lineChecks = {{"h_code", "zl_hp", "h_code", "货品编码为空或不正确,请重新选择"},
                    {"jy_h_jldw", "zl_h_jldw", "name", "计量单位为空或不正确,请重新选择"}};
    // each line's own sides, with the header's texts
    const char* const lineSides[] = {"ck_name", "hk_name", "ck_name_m", "hk_name_m"};
    for (qsizetype i = 0; i < sides.size(); ++i)
        k.lineChecks << NameCheck{lineSides[i], sides[i].table, sides[i].nameColumn, sides[i].text};
    k.batchNumberSuffix = "的批号/生产批号不能为空";
    k.expirySuffix = "有效日期不能为空";
    k.saveParams = transfer_save_params();
    k.approveSteps = transfer_approve_steps();
    // The window offers no way back; the procedure stays for whoever runs it by name.
    k.reverseSteps = {step(StepKind::ClosedPeriod, kClosedPeriodText),
                      reverse_confirm(),
                      step(StepKind::Call)};
    k.reverseButtonShown = false;
    k.deleteSteps = delete_steps(true, kTip);
    k.serialTable = k.key + "_xlh";
    k.dialogs.serials = "Tfrm_" + k.key + "_xlh";
    k.print = {false, {}};
    return k;
}

}  // namespace

const DocumentKind& stock_transfer_kind() {
    static const DocumentKind kind = make_transfer_kind();
    return kind;
}

}  // namespace tl::warehouse
