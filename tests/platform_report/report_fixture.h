#pragma once
// A purchase-receipt-like template and data shared by the report tests.
#include "platform/os/file_names.h"
#include "platform/os/program_dir.h"
#include "platform/report/data_source.h"
#include "platform/report/report_template.h"

#include <QFile>
#include <QProcess>
#include <QStringList>
#include <functional>
#include <memory>

namespace tl::report::test {

// What the engine prints in place of an expression that fails.
inline const QStringList kErrorTexts{"未知的", "表达式错误", "不是数字", "不是日期", "除数为零", "需要"};

inline ReportObject text(double x, double y, double w, double h, const QString& t) {
    return ReportObject{ObjectKind::Text, {}, {x, y, w, h}, t};
}

// Page header with the document number, a column header, one line per row, a page
// footer with the page number and a summary with the total in capitals.
inline ReportTemplate receipt_template() {
    ReportTemplate t;
    t.bands = {
        Band{BandKind::PageHeader, 20, {text(0, 0, 190, 10, "采购入库单"), text(0, 10, 190, 8, "单号:[dh]")}},
        Band{BandKind::ColumnHeader, 8, {text(0, 0, 60, 8, "货品"), text(60, 0, 40, 8, "金额")}},
        Band{BandKind::MasterData, 6, {text(0, 0, 60, 6, "[h_name]"), text(60, 0, 40, 6, "[h_je_mx]")}},
        Band{BandKind::Summary, 10, {text(0, 0, 190, 10, "合计:[SUM(h_je_mx)] 大写:[SmallTOBig(SUM(h_je_mx))]")}},
        Band{BandKind::PageFooter, 10, {text(0, 0, 190, 10, "第[PAGE#]页 共[TOTALPAGES]页")}},
    };
    return t;
}

// `rows` lines whose amounts add up to 1005.
inline std::shared_ptr<DataSource> receipt_rows(int rows) {
    QVector<QVariantList> data;
    for (int i = 0; i < rows; ++i)
        data.append({"CR0001", QStringLiteral("货品%1").arg(i + 1), i == 0 ? 1005.0 - 8.0 * (rows - 1) : 8.0});
    return std::make_shared<TableSource>(QStringList{"dh", "h_name", "h_je_mx"}, data);
}

// Text of one page (1-based) of a PDF file, or of all pages with page = 0.
inline QString pdf_text(const QString& path, int page = 0) {
    QStringList args;
    if (page > 0) args << "-f" << QString::number(page) << "-l" << QString::number(page);
    QProcess p;
    p.start("pdftotext", args << "-layout" << path << "-");
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of what `print` sent to "output/<name>.pdf" beside the program (打印 where the
// machine has no printer). Each test that prints has a program folder of its own
// (TL_PROGRAM_DIR), so no other test's print can take that name or be read in its place.
inline QString printed_text(const QString& name, const std::function<void()>& print) {
    const QString pdf = tl::os::beside_program("output/" + tl::os::file_name_of(name) + ".pdf");
    QFile::remove(pdf);
    print();
    const QString text = pdf_text(pdf);
    QFile::remove(pdf);
    return text;
}

inline int pdf_pages(const QString& path) {
    QProcess p;
    p.start("pdfinfo", {path});
    p.waitForFinished();
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
        if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
    return -1;
}

}  // namespace tl::report::test
