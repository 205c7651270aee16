#pragma once
#include "platform/report/prepared_report.h"

class QPrinter;

namespace tl::report {

// Every page of the report on `printer`, the paper set to the template's page.
void print_prepared(const PreparedReport& r, QPrinter& printer);
// The report as a PDF file; false when the file cannot be written.
bool print_to_pdf(const PreparedReport& r, const QString& path);

// Prints all pages, one copy, on the current printer without a dialog. Where the
// machine has no printer the report goes to "<program folder>/output/<name>.pdf" and a
// message says where; the file's path is returned then (empty after printing).
QString print_to_current_printer(const PreparedReport& r, const QString& name);

}  // namespace tl::report
