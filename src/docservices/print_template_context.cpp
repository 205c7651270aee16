#include "docservices/print_template_context.h"

#include "platform/os/program_dir.h"

#include "platform/db/connection.h"

#include <QCoreApplication>

namespace tl::docservices {

PrintContext& print_context() {
    static PrintContext c;
    return c;
}

const QList<PrintKind>& print_kinds() {
    static const QList<PrintKind> kinds{
        {"jxc_cg_yd", "jxc_cg_yd.frf"}, {"jxc_cg_rk", "JXC_CG_RK.frf"}, {"jxc_cg_th", "JXC_CG_TH.frf"},
        {"jxc_xs_yd", "JXC_XS_YD.frf"}, {"jxc_xs_ck", "JXC_XS_CK.frf"}, {"jxc_xs_th", "JXC_XS_TH.frf"},
    };
    return kinds;
}

QString fixed_template_file(const QString& yw_kind) {
    for (const PrintKind& k : print_kinds())
        if (k.yw_kind == yw_kind) return k.fallbackFile;
    return {};
}

QString template_path(const QString& frf) { return tl::os::beside_program("rep/" + frf); }

void show_print_template(tl::db::Connection& c, const QString& yw_kind, tl::db::Dataset* header,
                         tl::report::Report& report) {
    PrintContext& ctx = print_context();
    ctx.print_yw_kind = yw_kind;
    ctx.print_datasource = header;
    ctx.reports.insert(yw_kind, &report);
    QString frf = c.scalar("select frf from sys_print_frf where bit_mr=1 and yw_kind=? order by autoid limit 1",
                           {yw_kind}).toString();
    if (frf.isEmpty()) frf = fixed_template_file(yw_kind);
    report.loadFromFile(template_path(frf));
}

}  // namespace tl::docservices
