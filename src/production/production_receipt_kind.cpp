#include "docengine/kind_parts.h"
#include "docengine/production_kind_parts.h"
#include "production/cost_price.h"
#include "production/production_kinds.h"

#include <algorithm>

namespace tl::production {

using namespace tl::docengine;
using namespace tl::docengine::parts;

namespace {

// Ticked, the look-up lists the open production tasks of the goods found, every outlet's,
// the earliest start first; the line picked names its task.
RowProposal task_materials();

LookupOption open_tasks() {
    return {"CheckBox2",
            "选择生产任务单",
            "select H.h_code,H.h_name,H.h_xh,J.name h_jldw,H.h_jia_cg_can h_danjia,H.kc_sl,K.caption K_caption,"
            "P.name h_pp,ZH.dh scrw_dh,ZH.beg_rq,ZH.jhend_rq,ZH.dd_dh from jxc_scrw_zhu ZH"
            " join zl_hp H on H.autoid=ZH.hid left outer join zl_qy_gys K on K.autoid=H.h_gid"
            " inner join zl_h_jldw J on H.h_jid=J.autoid left outer join zl_h_pinpai P on P.autoid=H.h_pid"
            " where H.bit_en=1 and ZH.bit_end=0 and H.autoid in (%1) order by ZH.beg_rq,H.h_code",
            {{"scrw_dh", "任务单号", 110},
             {"beg_rq", "开工日期", 90},
             {"jhend_rq", "计划完工日期", 90},
             {"dd_dh", "销售订单", 110}},
            {task_materials()}};
}

// A product taken from a task carries what its materials cost: what the issues for the task
// consumed, less what came back from them (a return names the task, or the issue line it
// brings back does) and less what other receipts of the task have already taken in. Those
// receipts' 材料 is typed, and may exceed what was issued: nothing is left then, never less.
RowProposal task_materials() {
    return {"cailiao",
            "select case when T.left_over < 0 then 0 else T.left_over end from (select round(coalesce((select sum(X.sl "
            "* X.h_dj) from jxc_kucun_xh X join jxc_ling_mx M"
            " on M.dh=X.dh and M.orderid=X.orderid where X.doc_kind='jxc_ling' and M.scrw_dh=?), 0)"
            " - coalesce((select sum(K.h_sl * K.h_dj) from jxc_kucun K join jxc_ltui_mx L"
            " on L.dh=K.dh and L.orderid=K.orderid left join jxc_ling_mx I on I.dh=L.old_dh and I.orderid=L.orderid1"
            " where K.doc_kind='jxc_ltui' and coalesce(nullif(L.scrw_dh, ''), I.scrw_dh)=?), 0)"
            " - coalesce((select sum(S.cailiao) from jxc_scrk_mx S where S.scrw_dh=? and S.dh<>?), 0), 2) left_over) T",
            {"scrw_dh", "scrw_dh", "scrw_dh", "dh"}};
}

// Products received at no cost would make every later profit on them look larger: the
// approval asks first.
QVector<Step> approve_steps() {
    QVector<Step> steps = parts::receiving_approve_steps();
    for (Step& s : steps)
        if (s.kind == StepKind::Confirm) {
            s.sql = "select count(1) from jxc_scrk_mx where dh=? and h_je=0";
            s.warning = "存在成本为0的产品，审核后其库存成本为0。真的要审核吗？";
        }
    return steps;
}

// The four cost parts follow the formula numbers, each recalculating the line when left
// with Enter; the footer adds them up beside the quantities and the amount.
DocumentKind make_production_receipt_kind() {
    QVector<SaveParam> costParams;
    for (const char* part : kCostParts) costParams << line_text(part, "0");
    DocumentKind k = parts::production_kind("jxc_scrk", "产品入仓单", "SR", {"经办人：", false, costParams});
    k.businessKind = "产品入仓";
    k.browserLabel = "产品入仓";
    k.receivesBatches = true;
    const QStringList titles = {"材料", "人工", "制造费用", "辅助"};
    const auto canshuf = std::find_if(k.columns.begin(), k.columns.end(),
                                      [](const LineColumn& c) { return c.field == QLatin1String("canshuf"); });
    const int after = static_cast<int>(canshuf - k.columns.begin()) + 1;
    for (int i = 0; i < 4; ++i)
        k.columns.insert(
            after + i,
            {kCostParts[i], QString("M.") + kCostParts[i], {}, titles[i], EnterAction::RecalcNextVisible, {}});
    k.footerSums = QStringList{kCostParts[0], kCostParts[1], kCostParts[2], kCostParts[3]} + k.footerSums;
    enter_through_amount(k.columns);
    // Enter at the expiry date recalculates the line and keeps the cell; the memo, whose
    // Enter starts the next line, is reached with the arrow keys or the mouse.
    for (LineColumn& c : k.columns)
        if (c.field == QLatin1String("h_yxrq")) {
            c.enter = EnterAction::RecalcSelectTarget;
            c.enterTarget = c.field;
        }
    k.recalc = recalc_from_cost_parts;
    k.lookupOption = open_tasks();
    k.approveSteps = approve_steps();
    k.reverseSteps = parts::receiving_reverse_steps();
    k.print = {false, "rep/jxc_scrk.frf"};
    return k;
}

}  // namespace

const DocumentKind& production_receipt_kind() {
    static const DocumentKind kind = make_production_receipt_kind();
    return kind;
}

}  // namespace tl::production
