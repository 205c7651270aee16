#include "purchasing/purchase_order_kind.h"

#include "docengine/kind_parts.h"

namespace tl::purchasing {

using namespace tl::docengine;
using namespace parts;

namespace {

// The delivery date and address in place of the receipt's payment date, invoice number
// and invoice type; the supplier's address fills the delivery address.
QVector<HeaderField> order_header() {
    return partner_fields(kPurchaseSide, "联系电话：") +
           QVector<HeaderField>{{"jh_rq", "dtp_jh_rq", "交货日期：", "jh_rq", OnTakeOver::Load, true},
                                {"jh_dz", "edit_jh_dz", "交货地址：", "jh_dz", OnTakeOver::Load, false},
                                date_field()} +
           people_fields();
}

// jxc_cg_yd_save's 42 parameters.
QVector<SaveParam> order_save_params() {
    return line_params() + partner_params(kPurchaseSide) +
           QVector<SaveParam>{header_text("jh_dz"),      header_text("jh_rq"),
                              header_text("zhaiyao"),    SaveParam{"yw_kind", ParamSource::KindText, {}, {}, {}, {}},
                              line_number("fy_je"),      line_text("jy_h_bv", "1"),
                              line_text("jy_h_sl", "0"), line_text("jy_h_dj", "0")} +
           formula_params_and_key();
}

// Only the size-colour quantities are checked; the server receives the delivery date.
QVector<Step> order_approve_steps() {
    return {
        step(StepKind::SaveWhenSetting),
        step(StepKind::RequireNumber),
        step(StepKind::SaveWhenModified, "数据已修改，请先保存后再审核! ", Shown::InfoBox, kTip),
        step(StepKind::Confirm, "真的要审核吗？请确认数据是否正确", Shown::Question),
        step(StepKind::SizeColourCheck, {}, Shown::PanelErr, {}),
        step(StepKind::Call),
    };
}

// The matrix of a size-colour line needs the item's colours and sizes.
QVector<GoodsCheck> size_colour_groups() {
    return {{"select count(1) from zl_colorzu zuco,zl_zuco zu,zl_hp h where h.zucoid=zu.autoid and "
             "zu.autoid=zuco.zuid and h.h_code=?",
             "本货品没有设置颜色组,请重新设置"},
            {"select count(1) from zl_chimazu zucm,zl_zucm zu,zl_hp h where h.zucmid=zu.autoid and "
             "zu.autoid=zucm.zuid and h.h_code=?",
             "本货品没有设置尺码组,请重新设置"}};
}

DocumentKind make_order_kind() {
    DocumentKind k = partner_kind(kPurchaseSide, "jxc_cg_yd", "采购订单", "CD");
    k.partner.addressKey = "jh_dz";
    k.header = order_header();
    k.columns = line_columns({"已入库数量", "来源单号", "来源日期"});
    k.saveParams = order_save_params();
    k.lineSaveChecks = size_colour_groups();
    k.closedPeriod = {false, false};
    k.approveSteps = order_approve_steps();
    k.approvalDateKey = "jh_rq";
    // no guard: the server decides
    k.reverseSteps = {step(StepKind::Confirm, "真的要反审核吗？", Shown::Question), step(StepKind::Call)};
    k.deleteSteps = delete_steps(false, kTip);
    k.print = {true, "rep/jxc_cg_yd.frf"};
    return k;
}

}  // namespace

const DocumentKind& purchase_order_kind() {
    static const DocumentKind kind = make_order_kind();
    return kind;
}

}  // namespace tl::purchasing
