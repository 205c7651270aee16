#pragma once
#include "platform/db/dataset.h"
#include "platform/report/report.h"

#include <QPointer>

namespace tl::db {
class Connection;
}

namespace tl::docservices {

// The print context: the document window that opened the print-template chooser. The chooser
// lists that window's kind's templates and loads the chosen one into that window's report,
// whichever document window showed last; held as QPointers, so that a closed window is
// never reached.
struct PrintContext {
    QString print_yw_kind;
    QString print_own_frf;  // inside "rep/": the kind's file, printed while it has no default
    QPointer<tl::db::Dataset> print_datasource;
    QPointer<tl::report::Report> report;  // the window's frReport1
};

// The program folder's "rep/" + file.
QString template_path(const QString& frf);

// The document window's side, in its show action: loads the kind's default template (the
// first default row the server returns, else `own_frf`, the kind's own file inside "rep/")
// into the window's report. A missing file leaves the report as it was.
void show_print_template(tl::db::Connection& c, const QString& yw_kind, const QString& own_frf,
                         tl::report::Report& report);

}  // namespace tl::docservices
