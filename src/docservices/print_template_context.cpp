#include "docservices/print_template_context.h"

#include "platform/os/program_dir.h"

#include "platform/db/connection.h"

#include <QCoreApplication>

namespace tl::docservices {

PrintContext& print_context() {
    static PrintContext c;
    return c;
}

QString template_path(const QString& frf) { return tl::os::beside_program("rep/" + frf); }

void show_print_template(tl::db::Connection& c, const QString& yw_kind, const QString& own_frf, tl::db::Dataset* header,
                         tl::report::Report& report) {
    PrintContext& ctx = print_context();
    ctx.print_yw_kind = yw_kind;
    ctx.print_own_frf = own_frf;
    ctx.print_datasource = header;
    ctx.reports.insert(yw_kind, &report);
    QString frf = c.scalar("select frf from sys_print_frf where bit_mr=1 and yw_kind=? order by autoid limit 1",
                           {yw_kind}).toString();
    if (frf.isEmpty()) frf = own_frf;
    report.loadFromFile(template_path(frf));
}

}  // namespace tl::docservices
