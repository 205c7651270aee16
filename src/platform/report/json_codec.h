#pragma once
#include "platform/report/report_template.h"

#include <QJsonObject>

// The JSON form of objects and page set-ups shared by template and prepared-report files.
// Values equal to an object's defaults are left out, so files stay short.
namespace tl::report {

QJsonObject object_to_json(const ReportObject& ob);
ReportObject object_from_json(const QJsonObject& o);  // TemplateFileError
QJsonObject page_to_json(const PageSetup& p);
PageSetup page_from_json(const QJsonObject& o);

}  // namespace tl::report
