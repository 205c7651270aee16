#include "exchange/exchange_sale_kind.h"

#include "docengine/kind_parts.h"

namespace tl::exchange {

using namespace tl::docengine;
using namespace parts;

namespace {

// A member may take only goods that an approved plan offers now on a valid line: the
// look-up lists those lines of the goods found, each with its plan's price and points.
LookupOption current_plan_lines() {
    return {{},
            {},
            "select H.h_code,H.h_name,H.h_xh,J.name h_jldw,M.h_dj h_danjia,H.kc_sl,null K_caption,P.name h_pp,"
            "HK.name hk_name,M.h_dj jy_h_dj,M.fen from h_huan_set_mx M join h_huan_set_zhu ZH on ZH.dh=M.dh"
            " join zl_hp H on H.autoid=M.hid join zl_hk HK on HK.autoid=M.hkid"
            " inner join zl_h_jldw J on H.h_jid=J.autoid left outer join zl_h_pinpai P on P.autoid=H.h_pid"
            " where H.bit_en=1 and M.bit_yx=1 and ZH.bit_en=1 and ZH.begrq<=getdate() and ZH.endrq>=getdate()"
            " and H.autoid in (%1) order by H.h_code,ZH.dh",
            {{"hk_name", "属性", 70}, {"jy_h_dj", "换购价", 70}, {"fen", "积分", 60}}};
}

DocumentKind make_exchange_sale_kind() {
    const Step minimumPrice = step(StepKind::MinimumPriceCheck);
    const Step credit = step(StepKind::CreditCheck);
    // a sale below its minimum price or beyond the member's credit is refused before it asks
    DocumentKind k =
        issuing_kind(kSalesSide, "h_huan", "换购管理", "HC", {minimumPrice, credit}, LimitsChecked::BeforeQuestion);
    k.businessKind = "换购出库";
    k.layoutName = "h_huan_zhu.ini";
    for (HeaderField& f : k.header)
        if (f.key == QLatin1String("fk_rq")) f.label = "收款日期：";
    k.zeroQuantityText = "不能录入数量为0的货品，请重新录入";
    k.columns = line_columns({"原数量", "原单号", "原日期"});
    // an untaxed sale shows its base figures and discount nowhere, whatever the layout says
    k.rateColumns = {{"h_sl", "h_dj", "zk_bl", "zk_dj"}, true};
    add_member_points(k);
    // the points come from the plan per unit, not from the points rule per money
    k.memberPoints = false;
    k.recalc = recalc_exchange_line;
    k.lineDefaults.unitFlag.clear();  // the goods' base unit
    k.lookupOption = current_plan_lines();
    k.partner.balanceView = "va_xs_ssrep";
    k.cashSteps = sale_cash_steps();
    k.dialogs.list = "Tfrm_h_huan_zhu_select";
    k.dialogs.columnLayout = "Tfrm_h_huan_zhu_set";
    k.dialogs.cash = "Tfrm_h_huan_zhu_xk";
    k.dialogs.cardReader = "Tfrm_h_huan_zhu_read";
    k.toolbar.cash = {"ToolButton1", "ToolButton1", "现款"};
    k.toolbar.cardReader = {"ToolButton2", "ToolButton2", "读卡(&R)"};
    k.print = {false, "rep/H换购开单.frf"};
    return k;
}

}  // namespace

void recalc_exchange_line(LineFields& line, const LineGoods& goods) {
    line.set("jy_h_bv", 1.0);
    recalc_goods_line(line, {UnitRule{}, goods.sizeColour});
    line.setFigure("fen_kou", line.kept("fen").times(line.kept("h_sl")));
}

const DocumentKind& exchange_sale_kind() {
    static const DocumentKind kind = make_exchange_sale_kind();
    return kind;
}

}  // namespace tl::exchange
