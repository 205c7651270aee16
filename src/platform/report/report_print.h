#pragma once
#include "platform/report/prepared_report.h"

class QPrinter;

namespace tl::report {

// Every page of the report on `printer`, the paper set to the template's page.
void print_prepared(const PreparedReport& r, QPrinter& printer);
// The report as a PDF file; false when the file cannot be written.
bool print_to_pdf(const PreparedReport& r, const QString& path);

// The printer chosen in the printer set-up, by name: printing uses it until the program
// ends, while the machine still has it. Empty: the system's default printer.
void set_current_printer(const QString& name);
QString current_printer();

// Prints all pages, one copy, on the current printer without a dialog. Where the
// machine has no printer the report goes to a new file "<program folder>/output/<name>.pdf"
// ("<name> (2).pdf" and so on when that is taken) and a message says where; the file's
// path is returned then (empty after printing).
QString print_to_current_printer(const PreparedReport& r, const QString& name);

}  // namespace tl::report
