#include "assembly/assembly_kinds.h"

#include "docengine/kind_parts.h"
#include "production/production_kind_parts.h"

namespace tl::assembly {

using namespace tl::docengine;
using namespace tl::docengine::parts;

namespace {

// The incoming lines on the first page, in <key>_zeng_mx; the outgoing ones on the second,
// in <key>_jian_mx. Goods kept by S/N or size and colour are refused by the server's line
// save, so there is no S/N dialog. The server refuses the approval of unequal amounts and
// says why.
DocumentKind assembly_kind(const char* key, const char* caption, const char* prefix,
                           const tl::production::parts::ProductionWay& incoming) {
    tl::production::parts::ProductionWay outgoing = incoming;
    outgoing.ownParams.clear();
    DocumentKind k = tl::production::parts::production_kind(key, caption, prefix, incoming);
    const QString set = k.key + "_%1";
    k.serialTable.clear();
    k.dialogs.serials.clear();
    k.linesTable = set.arg("zeng_mx");
    k.saveProc = set.arg("zeng_save");
    k.lineDeleteProc = set.arg("zeng_mx_del");
    k.secondLines = SecondLines{"入货信息",
                                "出货信息",
                                {set.arg("jian_mx"),
                                 set.arg("jian_save"),
                                 set.arg("jian_mx_del"),
                                 tl::production::parts::production_kind(key, caption, prefix, outgoing).saveParams,
                                 {}}};
    k.headerChecks[1].text = "人员为空或不正确,请重新选择";
    k.deleteSteps = delete_steps(false, kTip);
    return k;
}

DocumentKind make_template_kind() {
    DocumentKind k = assembly_kind("jxc_zuchai_mb", "组拆模板", "ZM", {"经办人员：", false, {}, false});
    k.approveSteps = {step(StepKind::SaveWhenSetting), step(StepKind::RequireNumber),
                      step(StepKind::ClosedPeriod, kClosedPeriodText), approve_confirm(), step(StepKind::Call)};
    k.print = {false, "rep/JXC_zuchai_mb.frf"};
    return k;
}

// A document takes a template's lines over as new lines (选择模板): the incoming ones name
// the template (old_dh) and its line's quantity (old_sl).
DocumentKind make_document_kind() {
    DocumentKind k = assembly_kind("jxc_zuchai", "组装拆分", "ZC",
                                   {"经办人员：", true, {line_text("old_dh"), line_text("old_sl", "0")}, false});
    k.approveSteps = {step(StepKind::SaveWhenSetting),
                      step(StepKind::RequireNumber),
                      step(StepKind::ClosedPeriod, kClosedPeriodText),
                      save_first_check(),
                      step(StepKind::StockCheck, "存在库存不够的商品，请重新录入后再审核。", Shown::ErrorBox, kTip),
                      approve_confirm(),
                      step(StepKind::Call)};
    k.reverseSteps = tl::production::parts::receiving_reverse_steps();
    k.source = {"jxc_zuchai_mb_zhu", "jxc_zuchai_mb_zeng_mx", {}, false, "选择模板", {}};
    k.secondLines->target.sourceLinesTable = "jxc_zuchai_mb_jian_mx";
    k.dialogs.sourcePicker = "Tfrm_jxc_zuchai_mbdh";
    k.print = {false, "rep/jxc_zuchai.frf"};
    return k;
}

}  // namespace

const DocumentKind& assembly_template_kind() {
    static const DocumentKind kind = make_template_kind();
    return kind;
}

const DocumentKind& assembly_document_kind() {
    static const DocumentKind kind = make_document_kind();
    return kind;
}

}  // namespace tl::assembly
