/*
 * Turns a table of four text rows into report window descriptors and registers them. Each row
 * passes through department_report, then has its employee filter relabelled; the finished
 * descriptors stay in one list that lasts until the program ends.
 */
#include "reports/production_reports.h"

#include "reports/department_reports.h"
#include "reports/report_windows.h"

namespace tl::reports {

namespace {

// The four differ in their definitions, their report query and the employee's label.
struct ProductionReport {
    const char* windowClass;
    const char* caption;
    const char* table;
    const char* module;
    const char* query;
    const char* employeeLabel;
};

const ProductionReport kProductionReports[] = {
    {"Tfrm_jxc_ling_rep", "领用报表", "jxc_lingrep_set", "DM_JXC_LY", "adoq_jxc_lingrep", "领/退人员："},
    {"Tfrm_jxc_ltui_rep", "退还报表", "jxc_ltuirep_set", "DM_JXC_LY", "adoq_jxc_ltuirep", "领/退人员："},
    {"Tfrm_jxc_zuchairep", "组装拆卸报表", "jxc_zuchairep_set", "DM_JXC_ZUCHAI", "adoq_jxc_zuchairep", "人员："},
    {"Tfrm_jxc_scrkrep", "产品入仓报表", "jxc_scrkrep_set", "DM_SHENGCHAN", "adoq_jxc_scrkrep", "经办人员："},
};

ReportWindowKind production_report(const ProductionReport& r) {
    ReportWindowKind k = department_report(r.windowClass, r.caption, r.table, r.module, r.query);
    // The filter is found by its control name, so a descriptor without combox_sellid would keep
    // its labels and raise no error.
    for (ReportFilter& f : k.filters)
        if (f.control == QLatin1String("combox_sellid")) f.label = QString::fromUtf8(r.employeeLabel);
    return k;
}

const QVector<ReportWindowKind>& production_reports() {
    // Built on the first call and constant afterwards, so the elements never move and the
    // references given to register_report_window stay valid.
    static const QVector<ReportWindowKind> all = [] {
        QVector<ReportWindowKind> kinds;
        for (const ProductionReport& r : kProductionReports) kinds << production_report(r);
        return kinds;
    }();
    return all;
}

}  // namespace

void register_production_reports() {
    for (const ReportWindowKind& k : production_reports()) register_report_window(k);
}

}  // namespace tl::reports
