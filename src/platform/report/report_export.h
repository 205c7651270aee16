#pragma once
#include "platform/report/prepared_report.h"

namespace tl::report {

// The text objects of a built report as rows of cells: objects whose tops lie within
// a millimetre form one row; pages follow one another. Each text's cell is the column of
// its left edge among the left edges of all the report's texts, so that what a row lacks
// stays an empty cell and the texts after it stay under their headers.
QVector<QStringList> report_rows(const PreparedReport& r);

// `path` as a save in a format whose files end in ".<suffix>" writes it: with that ending
// added unless it has it already (in any case).
QString with_suffix(const QString& path, const QString& suffix);

// Exports from the preview; false when the file cannot be written.
bool export_text(const PreparedReport& r, const QString& path);  // cells separated by tabs, UTF-8
bool export_rtf(const PreparedReport& r, const QString& path);   // one paragraph per row
bool export_xlsx(const PreparedReport& r, const QString& path);  // one worksheet row per row

}  // namespace tl::report
