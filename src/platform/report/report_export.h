#pragma once
#include "platform/report/prepared_report.h"

namespace tl::report {

// The text objects of a built report as rows of cells: objects whose tops lie within
// a millimetre form one row, ordered left to right; pages follow one another.
QVector<QStringList> report_rows(const PreparedReport& r);

// Exports from the preview; false when the file cannot be written.
bool export_text(const PreparedReport& r, const QString& path);  // cells separated by tabs, UTF-8
bool export_rtf(const PreparedReport& r, const QString& path);   // one paragraph per row
bool export_xlsx(const PreparedReport& r, const QString& path);  // one worksheet row per row

}  // namespace tl::report
