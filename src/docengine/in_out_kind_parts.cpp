/*
 * Puts together the description of a goods document that has no partner but names an in/out kind.
 * in_out_kind starts from partnerless_kind and then replaces the header, columns, checks, footer
 * sums and save parameters with the ones built here. The texts and the allowed in/out kinds follow
 * the InOutWay it is given, and the same sourceColumns flag must steer both the columns and the
 * save parameters, so that source values are sent just when the lines hold them.
 */
#include "docengine/in_out_kind_parts.h"

#include "docengine/kind_parts.h"
#include "platform/goodsline/goods_line_columns.h"
#include "shell/contexts.h"

namespace tl::docengine::parts {

namespace {

// Fills the line column by position; the empty third member is sourceSelect, which a few columns
// set afterwards.
LineColumn column(const char* field, const QString& select, const char* title, EnterAction enter = EnterAction::Nothing,
                  const char* target = "") {
    return {field, select, {}, title, enter, target};
}

// For a field stored on the line itself: the select is the field behind the line table's alias, so
// h_je is read as M.h_je.
LineColumn plain(const char* field, const char* title, EnterAction enter = EnterAction::Nothing,
                 const char* target = "") {
    return column(field, QString("M.") + field, title, enter, target);
}

// The key of the line a line was copied from, carried unseen.
LineColumn source_line_column() {
    LineColumn c = plain("orderid1", "");
    // On a line copied from a source, the source line's own orderid arrives under the name
    // orderid1, while a stored line is read through M.orderid1.
    c.sourceSelect = "M.orderid orderid1";
    c.hidden = true;
    return c;
}

}  // namespace

// Overwrites the discount and tax rate at every recalculation, before the amounts are worked out,
// so a rate the line carried from elsewhere does not stay on it.
void recalc_without_discount(LineFields& line, const LineGoods& goods) {
    line.set("zk_bl", 100);
    line.set("t_lv", 0);
    recalc_units_and_amounts(line, goods.unit);
}

// The order is the column position. Four goods columns come first, then the formula parameters,
// then fifteen more up to orderid: with six parameters that is 4 + 6 + 15 = 25 columns, positions
// 0 to 24. A column inserted among them shifts the positions the header file promises.
QVector<LineColumn> in_out_columns(bool sourceColumns) {
    using E = EnterAction;
    QVector<LineColumn> cols = {column("h_code", "H.h_code", "编码", E::SearchCode),
                                column("h_name", "H.h_name", "名称"), column("h_xh", "H.h_xh", "型号"),
                                column("jy_h_jldw", "J.name jy_h_jldw", "单位", E::NextVisible)};
    for (int i = 0; i < goodsline::kFormulaParameterCount; ++i) {
        const char* p = goodsline::formula_parameters()[i];
        // A formula parameter's name serves as both its field and its title.
        cols << column(p, goodsline::formula_parameter_select(i), p, E::RecalcNextVisible);
    }
    // From the base price on, Enter follows named targets: h_dj, h_pihao, h_scrq, h_yxrq, h_memo,
    // and there it appends a line. The amount h_je is passed over because it is calculated.
    cols << plain("jy_h_sl", "数量", E::RecalcNextVisible) << plain("jy_h_dj", "单价", E::RecalcNextVisible)
         << plain("jy_h_bv", "换算率", E::RecalcNextVisible)
         << column("hk_name", "HK.name hk_name", "属性", E::NextVisible)
         << column("ck_name", "C.name ck_name", "仓库", E::NextVisible)
         << plain("h_sl", "基本数量", E::RecalcNextVisible) << plain("h_dj_zl", "参考价", E::RecalcNextVisible)
         << plain("h_dj", "基本单价", E::RecalcSelectTarget, "h_pihao") << plain("h_je", "金额")
         << plain("h_pihao", "批号", E::RecalcSelectTarget, "h_scrq")
         // a date saved empty shows empty (and is saved empty again)
         << column("h_scrq", "real_date(M.h_scrq) h_scrq", "生产日期", E::RecalcSelectTarget, "h_yxrq")
         << column("h_yxrq", "real_date(M.h_yxrq) h_yxrq", "有效日期", E::RecalcSelectTarget, "h_memo")
         << plain("h_memo", "备注", E::AppendLine) << plain("dh", "单号") << plain("orderid", "行号");
    // Placed after orderid, so the positions before it are the same with and without source
    // columns.
    if (sourceColumns)
        cols << plain("old_dh", "来源单号") << plain("old_rq", "来源日期") << plain("old_sl", "来源数量");
    cols << plain("HT_je", "合计金额");
    if (sourceColumns) cols << source_line_column();
    // Finds columns by field name, since the positions depend on the formula parameter count and
    // on sourceColumns. A renamed field would silently lose its pop-up or list here.
    for (LineColumn& c : cols) {
        if (c.field == QLatin1String("orderid")) c.sourceSelect = "null orderid";  // a key of its own at its save
        if (c.field == QLatin1String("jy_h_sl")) c.popup = LinePopup::Stock;
        if (c.field == QLatin1String("h_pihao")) c.popup = LinePopup::Batch;
        if (c.field == QLatin1String("hk_name")) c.list = ListSource::Attributes;
        if (c.field == QLatin1String("ck_name")) {
            c.list = ListSource::Warehouses;
            c.fromHeader = "ckid";
        }
    }
    return cols;
}

QVector<SaveParam> in_out_line_params() {
    QVector<SaveParam> p;
    // ht_je is written in lower case here, while the grid column is HT_je; line_param looks the
    // name up in the shared columns.
    for (const char* n : {"dh", "ckid", "hid", "hkid", "jy_hjid", "h_dj_zl", "h_dj", "h_sl", "h_je", "ht_je", "h_memo",
                          "h_pihao", "h_scrq", "h_yxrq"})
        p << line_param(n);
    p << SaveParam{"rq", ParamSource::DocumentDate, {}, {}, {}, {}} << header_id("bmid", "zl_bumen", "name")
      << header_id("sellid", "zl_yg", "y_name") << header_text("zhaiyao")
      << SaveParam{"yw_kind", ParamSource::KindText, {}, {}, {}, {}};
    for (const char* n : {"jy_h_bv", "jy_h_dj", "jy_h_sl"}) p << line_param(n);
    return p;
}

namespace {

// The department and employee below the lines, out of the header's Enter chain; a new
// document names neither until the operator picks them.
HeaderField bottom_combo(const char* key, const char* label, const char* loadColumn, ListSource list) {
    HeaderField f = combo_field(key, label, loadColumn, list);
    f.placement = Placement::Bottom;
    f.enterChain = false;
    f.startsEmpty = true;
    return f;
}

// Above the lines: the reason, the date and number, the warehouse and the in/out kind, in
// the Enter chain's order; below them the outlet, department, employee, maker and approver.
QVector<HeaderField> in_out_header(const QString& way) {
    // Not const like the employee, because onChange is set after the maker returns: picking a
    // department narrows the employee list.
    HeaderField department = bottom_combo("bmid", "部门：", "bmname", ListSource::Departments);
    department.onChange = OnChange::NarrowEmployees;
    const HeaderField employee = bottom_combo("sellid", "经办人：", "y_name", ListSource::Employees);
    QVector<HeaderField> fields = {
        {.key = "zhaiyao", .control = "Edit_zhaiyao", .label = "原因/摘要：", .loadColumn = "zhaiyao"},
        date_field(),
        combo_field("ckid", way + "仓库：", "ck_name", ListSource::Warehouses),
        combo_field("churuid", way + "方式：", "churuname", ListSource::InOutKinds)};
    // below_lines brings a summary field of its own. It is dropped because zhaiyao already stands
    // at the top as the reason, and two fields with one key would compete for the same value.
    for (const HeaderField& f : below_lines({department, employee}))
        if (f.key != QLatin1String("zhaiyao")) fields << f;
    return fields;
}

// Chains the line parameters, the formula parameters with the key, the source parameters where
// kept, and the in/out kind last.
QVector<SaveParam> in_out_save_params(bool sourceColumns) {
    QVector<SaveParam> p = in_out_line_params();
    p << formula_params_and_key();
    if (sourceColumns) p << source_params();
    return p << header_id("churuid", "zl_churu", "name");
}

}  // namespace

// Neither this function nor partnerless_kind sets approveSteps or reverseSteps, so a kind that
// needs its own must assign them on the returned value.
DocumentKind in_out_kind(const char* key, const char* caption, const char* prefix, const InOutWay& way) {
    const QString word = QString::fromUtf8(way.word);
    DocumentKind k = partnerless_kind(
        key, caption, prefix, {"bit_cg", &tl::shell::def_cg_hk_name, &tl::shell::def_cg_ck_name, "h_jia_cg_can"});
    k.serialTable = k.key + "_xlh";
    k.dialogs.serials = "Tfrm_" + k.key + "_xlh";
    k.toolbar.serialsCaption = QStringLiteral("S/N");
    k.headerSelect = "(select CR.name from zl_churu CR where CR.autoid=ZH.churuid) churuname";
    k.header = in_out_header(word);
    k.columns = in_out_columns(way.sourceColumns);
    // Replaces the sums of partnerless_kind, which also name the discount and tax amounts that
    // these lines have no columns for.
    k.footerSums = {"jy_h_sl", "h_sl", "h_je"};
    k.recalc = recalc_without_discount;
    k.receivingInOutKinds = way.receiving;
    k.receivesBatches = way.receiving;
    // Asked before goods are picked, in this order: kind, reason, warehouse. The headerChecks
    // below cover the same three again and add department and employee.
    k.pickPreconditions = {{"churuid", word + "方式不能为空", word + "方式为空！"},
                           {"zhaiyao", "原因/摘要不能为空", "原因/摘要不能为空！"},
                           {"ckid", "仓库不能为空", "仓库不能为空！"}};
    k.headerChecks = {{"zhaiyao", {}, {}, "原因/摘要不能为空,请重新录入"},
                      // a kind of the other way would count the goods the wrong way round
                      {"churuid", "zl_churu", "name", word + "方式为空或不正确,请重新选择",
                       QString("bit_ru=%1").arg(way.receiving ? 1 : 0)},
                      {"ckid", "zl_ck", "name", "仓库名称为空或不正确,请重新选择"},
                      {"bmid", "zl_bumen", "name", "部门为空或不正确,请重新选择"},
                      {"sellid", "zl_yg", "y_name", "经办人为空或不正确,请重新选择"}};
    k.batchNumberSuffix = "的批号/生产批号不能为空";
    k.expirySuffix = "有效日期不能为空";
    k.zeroQuantityText = "存在数量为0的货品，请重新录入";
    k.closedPeriod.onRowChange = false;
    k.batchesInStockOnly = true;
    k.numberKeys = {header_text("zhaiyao"), header_id("churuid", "zl_churu", "name"),
                    header_id("bmid", "zl_bumen", "name"), header_id("sellid", "zl_yg", "y_name")};
    k.saveParams = in_out_save_params(way.sourceColumns);
    // The false leaves out the closed-period step, so deletion checks the number and the approval,
    // asks, and then calls.
    k.deleteSteps = delete_steps(false, kTip);
    k.print = {false, "rep/" + k.key + ".frf"};
    return k;
}

}  // namespace tl::docengine::parts
