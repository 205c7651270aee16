#include "reports/register_reports.h"

#include "reports/batch_cost_change.h"
#include "reports/goods_reports.h"
#include "reports/member_report.h"
#include "reports/report_definition_editor.h"
#include "reports/stock_document_reports.h"
#include "reports/stock_reports.h"

namespace tl::reports {

void register_reports() {
    register_purchase_reports();
    register_sales_reports();
    register_report_definition_editor();
    register_stock_reports();
    register_stock_document_reports();
    register_batch_cost_change();
    register_member_report();
}

}  // namespace tl::reports
