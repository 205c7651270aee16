#pragma once
#include "platform/db/dataset.h"
#include "platform/report/report.h"

#include <QPointer>

namespace tl::db {
class Connection;
}

namespace tl::docservices {

// The print context: which purchase or sales document window showed last. Each of the
// six document windows sets it in its show action (kind key and header query) and never
// clears it; the print-template chooser lists that kind's templates and loads the chosen
// one into that window's report. Windows also register their report component here, as
// a QPointer, so that a closed window is never reached.
struct PrintContext {
    QString print_yw_kind;
    QPointer<tl::db::Dataset> print_datasource;
    QMap<QString, QPointer<tl::report::Report>> reports;  // kind key -> that window's frReport1
};

PrintContext& print_context();

// The six kinds that choose their template, and the file each uses without a default.
struct PrintKind {
    QString yw_kind;
    QString fallbackFile;  // inside "rep/"
};
const QList<PrintKind>& print_kinds();
// The kind's fixed file; empty for a key that is not one of the six.
QString fixed_template_file(const QString& yw_kind);

// The program folder's "rep/" + file.
QString template_path(const QString& frf);

// The document window's side, in its show action: records the context, then loads the
// kind's default template (the first default row the server returns, else the kind's
// fixed file) into the window's report. A missing file leaves the report as it was.
void show_print_template(tl::db::Connection& c, const QString& yw_kind, tl::db::Dataset* header,
                         tl::report::Report& report);

}  // namespace tl::docservices
