#include "platform/report/functions.h"
#include "platform/report/prepared_file.h"
#include "platform/report/report.h"
#include "platform/report/report_export.h"
#include "platform/report/report_print.h"
#include "platform/report/template_file.h"
#include "platform/ui/messages.h"
#include "platform_report/report_fixture.h"
#include "shell/report_functions.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>
#include <sys/stat.h>

namespace tl::report {
namespace {

using namespace tl::report::test;

// A program folder of its own, as an installation has: what it prints to files is its own.
class ReportPrint : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("TL_PROGRAM_DIR", programDir.path().toUtf8());
        tl::shell::register_report_functions();  // as the client does at start
        path = dir.filePath("JXC_CG_RK.frf");
        write_template_file(receipt_template(), path);
        ASSERT_TRUE(report.loadFromFile(path));
        report.setMasterData(receipt_rows(120));
    }
    void TearDown() override {
        unregister_function("SmallTOBig");
        qunsetenv("TL_PROGRAM_DIR");
    }

    QTemporaryDir programDir;
    QTemporaryDir dir;
    QString path;
    Report report;
};

TEST_F(ReportPrint, LinesBreakOverPagesWithHeaderEachPageAndCapitalsInSummary) {
    const QString pdf = dir.filePath("out.pdf");
    ASSERT_TRUE(print_to_pdf(report.prepare(), pdf));
    // 277 mm usable, less header 20 + column header 8 + footer 10: 39 lines of 6 mm a page.
    ASSERT_EQ(pdf_pages(pdf), 4);
    for (int page = 1; page <= 4; ++page) {
        const QString text = pdf_text(pdf, page);
        EXPECT_TRUE(text.contains("采购入库单") && text.contains("单号:CR0001")) << page;
        EXPECT_TRUE(text.contains(QStringLiteral("第%1页 共4页").arg(page))) << page;
    }
    EXPECT_TRUE(pdf_text(pdf, 1).contains("货品39") && !pdf_text(pdf, 1).contains("货品40"));
    const QString last = pdf_text(pdf, 4);
    EXPECT_TRUE(last.contains("货品120"));
    EXPECT_TRUE(last.contains("合计:1005 大写:壹仟零伍圆整")) << last.toStdString();
}

TEST_F(ReportPrint, SummaryThatNoLongerFitsMovesToANewPageWithItsHeader) {
    report.setMasterData(receipt_rows(39));
    const PreparedReport r = report.prepare();
    ASSERT_EQ(r.pages.size(), 2);
    QStringList secondPage;
    for (const PreparedItem& it : r.pages[1].items) secondPage << it.text;
    EXPECT_TRUE(secondPage.contains("单号:CR0001"));
    EXPECT_TRUE(secondPage.contains("合计:1005 大写:壹仟零伍圆整"));
}

// The folder beside the program is the one the program is given (a test's own), never the
// folder of the program file, which every test program shares.
TEST_F(ReportPrint, WithoutAPrinterEachPrintGoesToAPdfOfItsOwnBesideTheProgramAndSaysWhere) {
    const QString named = dir.filePath("打印到文件:测试.frf");
    write_template_file(receipt_template(), named);
    ASSERT_TRUE(report.loadFromFile(named));
    const QString folder = programDir.filePath("output/");
    tl::ui::MessageScript script;
    const QString first = report.print();
    report.setMasterData(receipt_rows(1));
    const QString second = report.print();
    EXPECT_EQ(first, folder + "打印到文件_测试.pdf") << "a character file names cannot hold is replaced";
    EXPECT_EQ(second, folder + "打印到文件_测试 (2).pdf") << "the second print does not overwrite the first";
    EXPECT_EQ(pdf_pages(first), 4);
    EXPECT_EQ(pdf_pages(second), 1);
    ASSERT_EQ(script.shown().size(), 2);
    EXPECT_TRUE(script.shown()[0].text.contains(QDir::toNativeSeparators(first)));
    EXPECT_TRUE(script.shown()[1].text.contains(QDir::toNativeSeparators(second)));
}

// Prints and saved reports hold the business's figures: the machine's other users read none
// of them, whatever the umask, and a report saved over a file others could read takes it over.
TEST_F(ReportPrint, PrintsAndSavedReportsAreTheOwnersOnly) {
    const mode_t umaskBefore = ::umask(022);
    const auto mode = [](const QString& file) {
        struct stat st {};
        return ::stat(QFile::encodeName(file).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
    };
    tl::ui::MessageScript script;
    const QString printed = report.print();
    ASSERT_FALSE(printed.isEmpty());
    EXPECT_EQ(mode(printed), 0600) << "the PDF of a print";
    const PreparedReport prepared = report.prepare();
    const struct {
        QString path;
        std::function<bool(const QString&)> save;
    } saves[] = {
        {dir.filePath("r.frp"),
         [&](const QString& p) {
             write_prepared_file(prepared, p);  // throws when it cannot
             return true;
         }},
        {dir.filePath("r.txt"), [&](const QString& p) { return export_text(prepared, p); }},
        {dir.filePath("r.rtf"), [&](const QString& p) { return export_rtf(prepared, p); }},
        {dir.filePath("r.xlsx"), [&](const QString& p) { return export_xlsx(prepared, p); }},
    };
    for (const auto& s : saves) {
        ASSERT_TRUE(s.save(s.path)) << s.path.toStdString();
        EXPECT_EQ(mode(s.path), 0600) << s.path.toStdString();
        // saved again over a file every user may read
        ASSERT_TRUE(
            QFile::setPermissions(s.path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
        ASSERT_TRUE(s.save(s.path)) << s.path.toStdString();
        EXPECT_EQ(mode(s.path), 0600) << s.path.toStdString() << " saved over a readable file";
    }
    ::umask(umaskBefore);
}

// A printed file is named after the window the report belongs to and what it printed there,
// never the window's title twice; a report of no window after its template.
TEST_F(ReportPrint, APrintedFileIsNamedAfterItsWindowAndWhatWasPrinted) {
    struct Case {
        QString title;
        QString subject;
        QString file;
    } cases[] = {
        {"采购入库", "CR0001", "采购入库 CR0001.pdf"},
        {"当前库存金额", "货品库存汇总", "当前库存金额 货品库存汇总.pdf"},
        {"利润汇总表", "利润汇总表", "利润汇总表.pdf"},
        {"S/N历程表", "S/N 历程表", "S_N历程表.pdf"},
        {"账户余额表", "", "账户余额表.pdf"},
        {"", "  ", "JXC_CG_RK.pdf"},
    };
    const QString folder = programDir.filePath("output/");
    for (const Case& c : cases) {
        QWidget window;
        window.setWindowTitle(c.title);
        QObject printer(&window);  // a helper of the window holding the report
        auto* owned = new Report(&printer);
        ASSERT_TRUE(owned->loadFromFile(path));
        owned->setMasterData(receipt_rows(1));
        owned->setPrintedSubject(c.subject);
        tl::ui::MessageScript script;
        EXPECT_EQ(owned->print(), folder + c.file);
    }
}

// An amount prints in its digits, never in the exponent a double's own text takes
// ("1e-04"): small and large ones alike, and their sum. Each line is named by its amount's
// digits.
TEST_F(ReportPrint, NumbersPrintInTheirDigits) {
    const QStringList shown = {"0.0001", "0.00005", "123456789.5", "100000000"};
    QVector<QVariantList> data;
    for (const QString& amount : shown) data.append({"CR0001", amount, amount.toDouble()});
    report.setMasterData(std::make_shared<TableSource>(QStringList{"dh", "h_name", "h_je_mx"}, data));
    const QString path = dir.filePath("out.txt");
    ASSERT_TRUE(export_text(report.prepare(), path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString printed = QString::fromUtf8(file.readAll());
    QStringList amounts;  // each line's printed amount, beside the name holding its digits
    for (const QString& row : printed.split('\n'))
        if (const QStringList cells = row.split('\t'); cells.size() == 2 && shown.contains(cells[0]))
            amounts << cells[1];
    EXPECT_EQ(amounts, shown);
    EXPECT_FALSE(printed.contains(QRegularExpression("\\d[eE][+-]?\\d"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains("合计:223456789.50015 ")) << printed.toStdString();
}

TEST_F(ReportPrint, AMissingTemplateFileLeavesTheReportAsItWas) {
    EXPECT_FALSE(report.loadFromFile(dir.filePath("none.frf")));
    EXPECT_EQ(report.fileName(), path);
    EXPECT_EQ(report.reportTemplate(), receipt_template());
}

}  // namespace
}  // namespace tl::report
