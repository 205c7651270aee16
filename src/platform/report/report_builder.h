#pragma once
#include "platform/report/prepared_report.h"
#include "platform/report/report_data.h"

namespace tl::report {

// Lays the bands out on pages: report title on the first page, page header and column
// header at the top of every page, one master band per master row, master footer and
// summary after the last row, page footer at the foot of every page. A band whose text
// wraps onto more lines than its object holds grows to hold it (band_stretch.h), except
// the page footer, whose texts are cut at their objects. An expression that fails prints
// its error text in its place.
PreparedReport build_report(const ReportTemplate& t, const ReportData& data);

}  // namespace tl::report
