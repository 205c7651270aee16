#pragma once
#include "platform/report/report_template.h"

#include <optional>
#include <stdexcept>

namespace tl::report {

// Template files keep their .frf names; the content is indented JSON text (UTF-8), one
// object per band and per report object, keys in a fixed order, so that a change made in
// the designer shows as a small diff.
class TemplateFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a template; nullopt when the file does not exist, TemplateFileError when it
// cannot be read as a template.
std::optional<ReportTemplate> read_template_file(const QString& path);
// Writes the template; TemplateFileError when the file cannot be written.
void write_template_file(const ReportTemplate& t, const QString& path);

QByteArray template_to_text(const ReportTemplate& t);
ReportTemplate template_from_text(const QByteArray& text);  // TemplateFileError

}  // namespace tl::report
