#pragma once
#include "platform/report/prepared_report.h"

namespace tl::report {

// A built report saved from the preview and loaded back into it (JSON text, like the
// templates). Raise TemplateFileError on a file that cannot be written or read.
void write_prepared_file(const PreparedReport& r, const QString& path);
PreparedReport read_prepared_file(const QString& path);

}  // namespace tl::report
