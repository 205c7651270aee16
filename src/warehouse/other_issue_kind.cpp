#include "warehouse/other_issue_kind.h"

#include "docengine/kind_parts.h"
#include "warehouse/in_out_kind_parts.h"

namespace tl::warehouse {

using namespace tl::docengine;
using namespace tl::docengine::parts;

namespace {

// The window tests no stock before approval: the server refuses a line short of it.
DocumentKind make_other_issue_kind() {
    DocumentKind k = parts::in_out_kind("jxc_qtchu", "其他出库", "QC", {"出库", false, false});
    k.approvalOption = {"CheckBox1", "以系统成本价作为其他出库单价"};
    k.approveSteps = {step(StepKind::SaveWhenSetting),
                      step(StepKind::RequireNumber),
                      serial_check(),
                      serial_stock_check(),
                      size_colour_check(),
                      step(StepKind::ClosedPeriod, kClosedPeriodText),
                      save_first_check(),
                      step(StepKind::Confirm, "真的要审核吗？请确认数据是否正确", Shown::Question),
                      step(StepKind::Call)};
    k.reverseSteps = {step(StepKind::ClosedPeriod, kClosedPeriodText),
                      step(StepKind::Guard, "本数据已生成凭证，请删除凭证后才能操作。", Shown::InfoBox, kTipInfo,
                           "select count(1) from cpz_zhu where yw_dh=?"),
                      step(StepKind::Confirm, "真的要反审核吗？请确认数据是否正确", Shown::Question),
                      step(StepKind::Call)};
    return k;
}

}  // namespace

const DocumentKind& other_issue_kind() {
    static const DocumentKind kind = make_other_issue_kind();
    return kind;
}

}  // namespace tl::warehouse
