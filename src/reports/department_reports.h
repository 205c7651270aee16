#pragma once
// The report windows over goods documents without a partner that name a department and
// an employee: the production documents, the other receipts and issues, and their
// size-colour counterparts.
#include "reports/report_window_kind.h"

namespace tl::reports {

// A window over the definitions of `table`, on the query `query` of data module `module`:
// the dates, 单号, the warehouse and goods filters, 部门名称 (which narrows the employee
// list to the department's enabled employees of the signed-in outlet), the employee,
// 摘要, the level, and the custom-condition labels of these documents; outlet scope.
ReportWindowKind department_report(const char* windowClass, const char* caption, const char* table, const char* module,
                                   const char* query);

}  // namespace tl::reports
