#include "docengine/kind_parts.h"
#include "docengine/production_kind_parts.h"
#include "production/production_kinds.h"

namespace tl::production {

using namespace tl::docengine;
using namespace tl::docengine::parts;

namespace {

// The stock check lists every line short of stock before the question; the approval refuses
// a shortage all the same, whatever the window checked.
DocumentKind make_material_issue_kind() {
    DocumentKind k = parts::production_kind("jxc_ling", "领用管理", "LY", {"领用人：", false, {}});
    enter_through_amount(k.columns);
    k.approvalOption = {"CheckBox1", "以系统成本价作为领用单价"};
    k.approveSteps = issue_checks() + QVector<Step>{stock_guard(), approve_confirm(), step(StepKind::Call)};
    k.batchesInStockOnly = true;
    k.print = {false, "rep/JXC_ling.frf"};
    return k;
}

}  // namespace

const DocumentKind& material_issue_kind() {
    static const DocumentKind kind = make_material_issue_kind();
    return kind;
}

}  // namespace tl::production
