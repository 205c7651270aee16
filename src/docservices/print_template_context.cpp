/*
 * Finds the template file a document kind prints with and loads it into the window's report.
 */
#include "docservices/print_template_context.h"

#include "platform/os/program_dir.h"

#include "platform/db/connection.h"

#include <QCoreApplication>

namespace tl::docservices {

QString template_path(const QString& frf) { return tl::os::beside_program("rep/" + frf); }

void show_print_template(tl::db::Connection& c, const QString& yw_kind, const QString& own_frf,
                         tl::report::Report& report) {
    QString frf = c.scalar("select frf from sys_print_frf where bit_mr=1 and yw_kind=? order by autoid limit 1",
                           {yw_kind}).toString();
    // Empty covers both a kind without a default row and a default row that names no file.
    if (frf.isEmpty()) frf = own_frf;
    report.loadFromFile(template_path(frf));
}

}  // namespace tl::docservices
