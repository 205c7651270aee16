// Builds a document of many lines, once with a SUM in its line band and once without,
// and prints the median of five builds of each and their ratio: a sum must cost about one
// more pass over the lines, not one pass per line. The line count is the first argument
// (4,000 when none is given).
#include "bench_timing.h"

#include "platform/os/process_setup.h"
#include "platform/report/report_builder.h"

#include <QGuiApplication>
#include <cstdio>

namespace report = tl::report;

namespace {

report::ReportObject text(double x, double w, const QString& t) {
    return report::ReportObject{report::ObjectKind::Text, {}, {x, 0, w, 6}, t};
}

report::ReportTemplate document(bool withSum) {
    report::Band line{report::BandKind::MasterData, 6, {text(0, 40, "[h_code]"), text(40, 80, "[h_name]"),
                                                         text(120, 30, "[FormatFloat('0.00', h_je_mx)]")}};
    if (withSum) line.objects << text(150, 40, "[FormatFloat('0.00', SUM(h_je_mx))]");
    report::ReportTemplate t;
    t.bands = {report::Band{report::BandKind::PageHeader, 10, {text(0, 190, "单号：[dh]")}}, line,
               report::Band{report::BandKind::Summary, 8, {text(0, 190, "合计：[SUM(h_je_mx)]")}}};
    return t;
}

report::ReportData lines(int count) {
    QVector<QVariantList> rows;
    for (int i = 0; i < count; ++i)
        rows.append({"CR0001", QStringLiteral("H%1").arg(i), QStringLiteral("货品%1").arg(i), 12.5 * (i % 7)});
    report::ReportData d;
    d.master = std::make_shared<report::TableSource>(QStringList{"dh", "h_code", "h_name", "h_je_mx"}, rows);
    return d;
}

double build_ms(const report::ReportTemplate& t, const report::ReportData& d) {
    return bench::medianMs(5, [&](int) { report::build_report(t, d); });
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    tl::os::set_up_process();
    QGuiApplication app(argc, argv);  // fonts, for fitting texts to their cells
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 4000;
    const report::ReportData data = lines(count);
    const double plain = build_ms(document(false), data);
    const double summed = build_ms(document(true), data);
    std::printf("%d lines: %.1f ms without a SUM in the line band, %.1f ms with one (medians; ratio %.2f)\n", count,
                plain, summed, summed / plain);
    return 0;
}
