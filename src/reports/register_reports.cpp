#include "reports/register_reports.h"

#include "reports/goods_reports.h"
#include "reports/report_definition_editor.h"

namespace tl::reports {

void register_reports() {
    register_purchase_reports();
    register_sales_reports();
    register_report_definition_editor();
}

}  // namespace tl::reports
