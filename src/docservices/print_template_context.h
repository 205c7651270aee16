#pragma once
#include "platform/db/dataset.h"
#include "platform/report/report.h"

#include <QPointer>

namespace tl::db {
class Connection;
}

namespace tl::docservices {

// The print context: which document window printing through the template catalogue showed
// last. Each such window sets it in its show action (kind key, its own file and header
// query) and never clears it; the print-template chooser lists that kind's templates and
// loads the chosen one into that window's report. Windows also register their report component here, as
// a QPointer, so that a closed window is never reached.
struct PrintContext {
    QString print_yw_kind;
    QString print_own_frf;  // inside "rep/": the kind's file, printed while it has no default
    QPointer<tl::db::Dataset> print_datasource;
    QMap<QString, QPointer<tl::report::Report>> reports;  // kind key -> that window's frReport1
};

PrintContext& print_context();

// The program folder's "rep/" + file.
QString template_path(const QString& frf);

// The document window's side, in its show action: records the context, then loads the
// kind's default template (the first default row the server returns, else `own_frf`, the
// kind's own file inside "rep/") into the window's report. A missing file leaves the
// report as it was.
void show_print_template(tl::db::Connection& c, const QString& yw_kind, const QString& own_frf, tl::db::Dataset* header,
                         tl::report::Report& report);

}  // namespace tl::docservices
