#include "warehouse/other_issue_kind.h"

#include "docengine/in_out_kind_parts.h"
#include "docengine/kind_parts.h"

namespace tl::warehouse {

using namespace tl::docengine;
using namespace tl::docengine::parts;

namespace {

// The window tests no stock before approval: the server refuses a line short of it.
DocumentKind make_other_issue_kind() {
    DocumentKind k = parts::in_out_kind("jxc_qtchu", "其他出库", "QC", {"出库", false, false});
    k.approvalOption = {"CheckBox1", "以系统成本价作为其他出库单价"};
    k.approveSteps = issue_checks() + QVector<Step>{approve_confirm(), step(StepKind::Call)};
    k.reverseSteps = {step(StepKind::ClosedPeriod, kClosedPeriodText),
                      voucher_guard(),
                      reverse_confirm(),
                      step(StepKind::Call)};
    return k;
}

}  // namespace

const DocumentKind& other_issue_kind() {
    static const DocumentKind kind = make_other_issue_kind();
    return kind;
}

}  // namespace tl::warehouse
