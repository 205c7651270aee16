#include "reports/other_inout_report.h"

#include "reports/department_reports.h"
#include "reports/report_windows.h"

namespace tl::reports {

namespace {

// The kind chosen (综合 both) picks the rows of the definitions and the types listed.
const ReportWindowKind& other_inout_report() {
    static const ReportWindowKind k = [] {
        ReportWindowKind k = department_report("Tfrm_jxc_qtchururep", "其他出入库表", "jxc_qtchururep_set",
                                               "DM_JXC_QTCHURU", "adoq_jxc_qtchururep");
        k.definitions.kindColumn = QStringLiteral("kind");
        k.kindChooser = {QStringLiteral("combox_kind"),
                         QStringLiteral("业务类型："),
                         {"综合", "其他入库", "其他出库"},
                         QStringLiteral("综合")};
        return k;
    }();
    return k;
}

}  // namespace

void register_other_inout_report() { register_report_window(other_inout_report()); }

}  // namespace tl::reports
