#include "assembly/assembly_kinds.h"

#include "docengine/kind_parts.h"
#include "docengine/production_kind_parts.h"

namespace tl::assembly {

using namespace tl::docengine;
using namespace tl::docengine::parts;

namespace {

// The incoming lines on the first page, in <key>_zeng_mx; the outgoing ones on the second,
// in <key>_jian_mx, saved alike. Goods kept by S/N or size and colour are refused by the
// server's line save, and by the window's checks before their quantity is: there is no S/N
// dialog and no matrix.
DocumentKind assembly_kind(const char* key, const char* caption, const char* prefix,
                           const tl::docengine::parts::ProductionWay& way) {
    DocumentKind k = tl::docengine::parts::production_kind(key, caption, prefix, way);
    const QString set = k.key + "_%1";
    k.serialTable.clear();
    k.dialogs.serials.clear();
    k.sizeColourTable.clear();
    k.dialogs.sizeColour.clear();
    k.sizeColourGoodsText = "此货品为颜色尺码类，无法进行组装拆分";
    k.serialGoodsText = "此货品为S/N类，无法进行组装拆分";
    k.linesTable = set.arg("zeng_mx");
    k.saveProc = set.arg("zeng_save");
    k.lineDeleteProc = set.arg("zeng_mx_del");
    k.secondLines = SecondLines{
        "入货信息", "出货信息", {set.arg("jian_mx"), set.arg("jian_save"), set.arg("jian_mx_del"), k.saveParams, {}}};
    k.headerChecks[1].text = "人员为空或不正确,请重新选择";
    k.deleteSteps = delete_steps(false, kTip);
    k.receivesBatches = true;  // the incoming goods; the outgoing ones leave from their batches
    return k;
}

// Unequal sides are refused in a box before the question, in the server's words.
Step equal_amounts() { return server_guard("jxc_zuchai_amounts_guard"); }

DocumentKind make_template_kind() {
    DocumentKind k = assembly_kind("jxc_zuchai_mb", "组拆模板", "ZM", {"经办人员：", false, {}, false});
    k.approveSteps = {step(StepKind::SaveWhenSetting),
                      step(StepKind::RequireNumber),
                      step(StepKind::ClosedPeriod, kClosedPeriodText),
                      equal_amounts(),
                      approve_confirm(),
                      step(StepKind::Call)};
    k.print = {false, "rep/JXC_zuchai_mb.frf"};
    return k;
}

// A document takes a template's lines over as new lines (选择模板): those of both sets name
// the template (old_dh) and keep its line's quantity (old_sl).
DocumentKind make_document_kind() {
    DocumentKind k = assembly_kind("jxc_zuchai", "组装拆分", "ZC", {"经办人员：", true, source_params(), false});
    k.approveSteps = {step(StepKind::SaveWhenSetting),
                      step(StepKind::RequireNumber),
                      step(StepKind::ClosedPeriod, kClosedPeriodText),
                      save_first_check(),
                      equal_amounts(),
                      stock_guard(),
                      approve_confirm(),
                      step(StepKind::Call)};
    k.reverseSteps = tl::docengine::parts::receiving_reverse_steps();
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
