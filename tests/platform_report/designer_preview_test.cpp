/*
 * Exercises a report template from editing to output: the designer changes and saves it, a report
 * prepares pages from it with data, and those pages are previewed, searched, printed to PDF or
 * exported. Designer edits go through its model, either by direct calls or by mouse events on the
 * canvas, and the outcome is read back from the model or from the files written. Files go to
 * temporary folders that vanish with each test.
 */
#include "platform/report/designer_canvas.h"
#include "platform/report/designer_dialog.h"
#include "platform/report/preview_window.h"
#include "platform/report/report.h"
#include "platform/report/report_export.h"
#include "platform/report/report_print.h"
#include "platform/report/template_file.h"
#include "platform_report/report_fixture.h"
#include "platform_xlsx/workbook_reader.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

namespace tl::report {
namespace {

using namespace tl::report::test;

TEST(ReportDesigner, EditSaveAndPrintAgainShowsTheChange) {
    QTemporaryDir dir;
    const QString path = dir.filePath("JXC_XS_CK.frf");
    write_template_file(receipt_template(), path);
    Report report;
    ASSERT_TRUE(report.loadFromFile(path));
    report.setMasterData(receipt_rows(3));

    DesignerDialog d(report.reportTemplate(), report.fileName(), report.data());
    DesignerModel& m = d.model();
    ReportObject title = m.reportTemplate().bands[0].objects[0];
    title.text = "销售出库单";
    title.font.bold = true;
    m.setObject(0, 0, title);
    m.moveObject(0, 1, {20, 11});
    m.removeObject(1, 1);
    // Undo keeps a single step: the removed object returns, so the band has two again, but the new
    // title and the move can no longer be undone.
    m.undo();  // only the last change is taken back
    EXPECT_EQ(m.reportTemplate().bands[1].objects.size(), 2);
    EXPECT_FALSE(m.canUndo());
    d.canvas()->select({2, 0});
    d.insertField("dh");  // into the selected text
    // The field is added in brackets after the existing text, so each line later prints the name
    // directly followed by the number, as in 货品1CR0001.
    EXPECT_EQ(m.reportTemplate().bands[2].objects[0].text, "[h_name][dh]");
    ASSERT_TRUE(d.save());

    // A fresh report reads the saved file, so what prints below comes from disk and not from the
    // designer's memory.
    Report again;
    ASSERT_TRUE(again.loadFromFile(path));
    again.setMasterData(receipt_rows(3));
    const QString pdf = dir.filePath("again.pdf");
    ASSERT_TRUE(print_to_pdf(again.prepare(), pdf));
    const QString text = pdf_text(pdf);
    EXPECT_TRUE(text.contains("销售出库单") && !text.contains("采购入库单"));
    EXPECT_TRUE(text.contains("货品1CR0001"));
    EXPECT_EQ(again.reportTemplate().bands[0].objects[1].rect.topLeft(), QPointF(20, 11));
}

TEST(ReportDesigner, MouseDragsPlaceMoveAndResizeObjects) {
    ReportTemplate t;
    t.bands = {Band{BandKind::MasterData, 20, {}}};
    DesignerDialog d(t, "unused.frf", {});
    DesignerCanvas* c = d.canvas();
    c->resize(c->sizeHint());
    // Pixels per millimetre, from 25.4 mm to the inch. Rounding to whole pixels is why the checks
    // below allow 0.5 mm.
    const double px = c->logicalDpiX() / 25.4;
    auto at = [&](double xMm, double yMm) { return QPoint(qRound(xMm * px), qRound(yMm * px)); };
    // Band area starts below its 5 mm name strip; objects are placed from the left margin.
    c->setInsertTool(ObjectKind::Frame);
    // Dragging from (20, 7) to (50, 15) gives a frame 30 wide and 8 high. Its left is 10 because
    // the 10 mm margin is taken off, and its top is 7 - 5 = 2.
    QTest::mousePress(c, Qt::LeftButton, {}, at(20, 7));
    QTest::mouseMove(c, at(50, 15));
    QTest::mouseRelease(c, Qt::LeftButton, {}, at(50, 15));
    ASSERT_EQ(d.model().reportTemplate().bands[0].objects.size(), 1);
    QRectF r = d.model().reportTemplate().bands[0].objects[0].rect;
    EXPECT_NEAR(r.left(), 10, 0.5);
    EXPECT_NEAR(r.width(), 30, 0.5);
    // This press falls inside the frame and moves it instead of placing another. The drag of (10,
    // 2) takes left from 10 to 20 and top from 2 to 4.
    QTest::mousePress(c, Qt::LeftButton, {}, at(30, 10));
    QTest::mouseMove(c, at(40, 12));
    QTest::mouseRelease(c, Qt::LeftButton, {}, at(40, 12));
    r = d.model().reportTemplate().bands[0].objects[0].rect;
    EXPECT_NEAR(r.left(), 20, 0.5);
    EXPECT_NEAR(r.top(), 4, 0.5);
    // The moved frame spans 30 to 60 across and 9 to 17 down on the canvas, so this is its corner.
    // Dragging by (10, 3) makes it 40 wide and 11 high.
    QTest::mousePress(c, Qt::LeftButton, {}, at(60, 17));  // lower right corner
    QTest::mouseMove(c, at(70, 20));
    QTest::mouseRelease(c, Qt::LeftButton, {}, at(70, 20));
    r = d.model().reportTemplate().bands[0].objects[0].rect;
    EXPECT_NEAR(r.width(), 40, 0.5);
    EXPECT_NEAR(r.height(), 11, 0.5);
}

TEST(ReportPreview, FiveHundredPagesTurnFastAndFindSavesAndExports) {
    ReportTemplate t = receipt_template();
    Report report;
    report.setReportTemplate(t);
    // A page takes 39 lines, so these 19495 rows fill 499 pages and leave 34 lines for the last.
    report.setMasterData(receipt_rows(39 * 500 - 5));
    QElapsedTimer timer;
    timer.start();
    PreviewWindow w(report.prepare(), "测试");
    ASSERT_EQ(w.pageCount(), 500);
    // Restarted so that preparing the pages and building the window do not count against the
    // limit.
    timer.restart();
    for (int page : {499, 250, 1, 498}) w.showPage(page);
    w.setZoom(2.0);
    EXPECT_LT(timer.elapsed(), 4000);  // four turns and a zoom, on a busy test machine too

    w.showPage(0);  // find runs forward from the page shown
    ASSERT_TRUE(w.findNext("货品19000"));
    // Names count from 1 and pages from 0. Row 19000 has index 18999, and page 487 begins at index
    // 487 * 39 = 18993, so both numbers divide to the same page.
    EXPECT_EQ(w.pageIndex(), 19000 / 39);
    EXPECT_FALSE(w.findNext("没有这个"));

    QTemporaryDir dir;
    w.savePrepared(dir.filePath("r.frp"));
    PreviewWindow loaded(PreparedReport{}, "测试");
    loaded.loadPrepared(dir.filePath("r.frp"));
    EXPECT_EQ(loaded.report(), w.report());

    const PreparedReport small = [&] {
        report.setMasterData(receipt_rows(2));
        return report.prepare();
    }();
    ASSERT_TRUE(export_text(small, dir.filePath("r.txt")));
    QFile txt(dir.filePath("r.txt"));
    ASSERT_TRUE(txt.open(QIODevice::ReadOnly));
    // Only part of the text is compared, since the receipt has other bands around its lines.
    EXPECT_TRUE(QString::fromUtf8(txt.readAll()).contains("货品\t金额\n货品1\t997\n货品2\t8\n"));
    ASSERT_TRUE(export_rtf(small, dir.filePath("r.rtf")));
    ASSERT_TRUE(export_xlsx(small, dir.filePath("r.xlsx")));
    EXPECT_GT(QFileInfo(dir.filePath("r.xlsx")).size(), 1000);
}

// A row that lacks a column's text keeps that cell empty: the 合计 row's sum stands under
// 金额, not under 数量, in the text and the workbook alike.
TEST(ReportExport, TextsStayUnderTheirColumns) {
    Report report;
    ReportTemplate t;
    t.bands = {
        Band{BandKind::ColumnHeader,
             8,
             {text(0, 0, 60, 8, "货品"), text(60, 0, 30, 8, "数量"), text(90, 0, 40, 8, "金额")}},
        Band{BandKind::MasterData,
             6,
             {text(0, 0, 60, 6, "[h_name]"), text(60, 0, 30, 6, "2"), text(90, 0, 40, 6, "[h_je_mx]")}},
        Band{BandKind::Summary, 8, {text(0, 0, 40, 8, "合计"), text(90, 0, 40, 8, "[SUM(h_je_mx)]")}},
    };
    report.setReportTemplate(t);
    report.setMasterData(receipt_rows(2));
    const PreparedReport prepared = report.prepare();
    QTemporaryDir dir;
    ASSERT_TRUE(export_text(prepared, dir.filePath("r.txt")));
    QFile txt(dir.filePath("r.txt"));
    ASSERT_TRUE(txt.open(QIODevice::ReadOnly));
    // The two tabs after 合计 stand for the empty 数量 column, and the sum is 997 + 8 = 1005.
    EXPECT_EQ(QString::fromUtf8(txt.readAll()), "货品\t数量\t金额\n货品1\t2\t997\n货品2\t2\t8\n合计\t\t1005\n");
    ASSERT_TRUE(export_xlsx(prepared, dir.filePath("r.xlsx")));
    const tl::xlsx::test::Sheet sheet = tl::xlsx::test::read_sheet(dir.filePath("r.xlsx"), 1);
    ASSERT_TRUE(sheet.error.isEmpty()) << sheet.error.toStdString();
    // Row 4 follows the header and two lines.
    EXPECT_EQ(sheet.cells.value("A4"), "合计");
    // The cell must be absent, not merely hold an empty text.
    EXPECT_FALSE(sheet.cells.contains("B4")) << sheet.cells.value("B4").toStdString();
    EXPECT_EQ(sheet.cells.value("C4"), "1005");
}

// A save names its file as its format's files are named, whatever the operator typed.
TEST(ReportExport, ASaveEndsInItsFormatsSuffix) {
    // An ending that already matches is kept in whatever case it was typed. Any other ending
    // counts as part of the name, so r.v2 becomes r.v2.xlsx and keeps its .v2.
    const struct {
        QString typed, suffix, saved;
    } cases[] = {{"/tmp/报表", "txt", "/tmp/报表.txt"},
                 {"/tmp/报表.txt", "txt", "/tmp/报表.txt"},
                 {"/tmp/报表.TXT", "txt", "/tmp/报表.TXT"},
                 {"/tmp/报表.xlsx", "txt", "/tmp/报表.xlsx.txt"},
                 {"/tmp/r.v2", "xlsx", "/tmp/r.v2.xlsx"}};
    for (const auto& c : cases) EXPECT_EQ(with_suffix(c.typed, c.suffix), c.saved) << c.typed.toStdString();
}

}  // namespace
}  // namespace tl::report
