/*
 * Gathers the registration of the report windows into one call, so that its caller needs none of
 * the single report headers. The calls run one after another, and an exception from one leaves
 * those after it unregistered. A new report group needs its header included here and its register
 * function added to the list.
 */
#include "reports/register_reports.h"

#include "reports/batch_cost_change.h"
#include "reports/commission_pos_reports.h"
#include "reports/dm_xlh.h"
#include "reports/goods_reports.h"
#include "reports/member_report.h"
#include "reports/money_reports.h"
#include "reports/other_inout_report.h"
#include "reports/production_reports.h"
#include "reports/report_definition_editor.h"
#include "reports/serial_reports.h"
#include "reports/size_colour_reports.h"
#include "reports/stock_age_reports.h"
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
    register_money_reports();
    register_document_registers();
    register_cash_bank_reports();
    register_production_reports();
    register_serial_data_module();
    register_other_inout_report();
    register_stock_age_reports();
    register_serial_reports();
    register_size_colour_reports();
    register_commission_pos_reports();
    register_member_report();
}

}  // namespace tl::reports
