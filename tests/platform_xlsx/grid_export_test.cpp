/*
 * Fills grids from in-memory datasets, has them written as workbooks and reads the files back to
 * check which cell holds what. Most tests give write_grids_workbook a path in a temporary
 * directory; the others call export_grids_eh_to_excel, which picks the path itself and hands the
 * file to the desktop, here a LaunchRecorder that must exist before the export runs. Reading goes
 * through unzip and read_sheet, so expectations name cells by reference. Row 1 holds the titles,
 * hence dataset row 0 is sheet row 2.
 */
#include "platform/xlsx/grid_export.h"
#include "platform/db/dataset.h"
#include "platform/os/launch_recorder.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/messages.h"
#include "platform/ui/typed_cell.h"
#include "platform/xlsx/cells.h"
#include "platform_xlsx/workbook_reader.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QUrl>

using tl::db::Dataset;
using tl::db::ResultSet;
using tl::ui::DataGrid;
using tl::ui::GridColumn;

namespace {

using tl::xlsx::test::read_sheet;
using tl::xlsx::test::unzip;

// `sheet` counts from 1, as the parts in the workbook do. A read error fails the test without
// stopping it, and the cells read so far are still returned. Tests that need to tell numbers from
// texts call read_sheet themselves, since the list of number cells is dropped here.
QMap<QString, QString> sheet_cells(const QString& book, int sheet) {
    const auto read = read_sheet(book, sheet);
    EXPECT_TRUE(read.error.isEmpty()) << read.error.toStdString();
    return read.cells;
}

struct ExportFixture : ::testing::Test {
    ExportFixture() {
        grid.setObjectName("DBGridEh1");
        // The values cover the cases that are easily lost: a code with leading zeros, a fraction,
        // a whole number, a date and a null date in the second row.
        ds.openResult(ResultSet{{"h_code", "h_name", "h_sl", "rq"},
                                {{"00123", "螺丝", 12.5, QDate(2024, 3, 1)}, {"00456", "垫片", 3, QVariant()}}});
        grid.setDataset(&ds);
        const QStringList titles{"编码", "名称", "数量", "日期"};
        for (int i = 0; i < titles.size(); ++i) {
            // `c` is a copy, so the new title reaches the grid only through setColumn.
            GridColumn c = grid.column(i);
            c.title = titles[i];
            grid.setColumn(i, c);
        }
    }
    QTemporaryDir dir;
    // Declared before `grid` so that it is destroyed after it: the grid holds a pointer to this
    // dataset.
    Dataset ds;
    DataGrid grid;
};

TEST_F(ExportFixture, WorkbookHoldsTitlesAndValuesOfEveryColumn) {
    // Column B is hidden, yet C1 must still be 数量: a hidden column keeps its place and the letters
    // after it do not shift.
    GridColumn hidden = grid.column(1);
    hidden.visible = false;
    hidden.title = "↑名称";
    grid.setColumn(1, hidden);
    const QString book = dir.filePath("out.xlsx");
    ASSERT_TRUE(tl::xlsx::write_grids_workbook({&grid}, book));
    const auto cells = sheet_cells(book, 1);
    EXPECT_EQ(cells.value("A1"), "编码");
    EXPECT_EQ(cells.value("B1"), "↑名称") << "hidden columns and sort markers go along";
    EXPECT_EQ(cells.value("C1"), "数量");
    EXPECT_EQ(cells.value("A2"), "00123") << "codes stay text";
    EXPECT_EQ(cells.value("B3"), "垫片");
    EXPECT_EQ(cells.value("C2"), "12.5");
    EXPECT_EQ(cells.value("C3"), "3");
    EXPECT_TRUE(cells.value("D2").startsWith("2024-03-01"));
    // Asked with contains, because value() gives an empty string for a missing cell and for an
    // empty one alike.
    EXPECT_FALSE(cells.contains("D3")) << "a null stays empty";
    EXPECT_TRUE(unzip(book, "xl/workbook.xml").contains("name=\"DBGridEh1\"")) << "the sheet is named after the grid";
}

// Each column holds what the grid shows: a price kept per base unit in the row's own unit,
// a percentage as its value (not the whole number shown), a code as text; numbers are
// numbers.
TEST(ShownValues, EachColumnHoldsWhatTheGridShows) {
    Dataset ds;
    // jy_h_bv is the ratio of each row: C2 is 12.5 × 12 = 150 and D2 is 14.625 × 12 = 175.5, a
    // number although the price came as text. In the second row the ratio is 1, so 2.25 stays as
    // it is.
    ds.openResult(ResultSet{{"h_code", "jy_h_bv", "zk_dj", "t_dj", "lr_bl"},
                            {{"00123", 12, 12.5, "14.625", 12.6}, {"00456", 1, 2.25, QVariant(), 4.4}}});
    DataGrid grid;
    grid.setDataset(&ds);
    for (int i : {2, 3}) {
        GridColumn perUnit = grid.column(i);
        perUnit.ratioField = "jy_h_bv";
        grid.setColumn(i, perUnit);
    }
    GridColumn percent = grid.column(4);
    // This format shows whole numbers only; the export must still carry 12.6 and 4.4 unrounded.
    percent.displayFormat = "00%";
    grid.setColumn(4, percent);
    QTemporaryDir dir;
    const QString book = dir.filePath("shown.xlsx");
    ASSERT_TRUE(tl::xlsx::write_grids_workbook({&grid}, book));
    const auto sheet = tl::xlsx::test::read_sheet(book, 1);
    ASSERT_TRUE(sheet.error.isEmpty()) << sheet.error.toStdString();
    const struct {
        const char* cell;
        QString value;
        bool number;
    } cases[] = {
        {"A2", "00123", false}, {"B2", "12", true},   {"C2", "150", true}, {"D2", "175.5", true},
        {"E2", "12.6", true},   {"C3", "2.25", true}, {"E3", "4.4", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sheet.cells.value(c.cell), c.value) << c.cell;
        EXPECT_EQ(sheet.numbers.contains(c.cell), c.number) << c.cell;
    }
    EXPECT_FALSE(sheet.cells.contains("D3")) << "an empty cell stays empty";
}

// Small and large numbers show in a grid cell, and in its editor, in their digits, never in
// the exponent a double's own text takes ("1e-04"); exported, each is the number it shows.
TEST(ShownValues, SmallAndLargeNumbersShowInTheirDigits) {
    const QVector<std::pair<double, QString>> numbers = {{0.0001, "0.0001"},
                                                         {0.00001, "0.00001"},
                                                         {-0.000015, "-0.000015"},
                                                         {1e15, "1000000000000000"},
                                                         {1.5e20, "150000000000000000000"},
                                                         {12345678901234.5, "12345678901234.5"}};
    QVector<QVariantList> rows;
    for (const auto& n : numbers) rows.append(QVariantList{n.first});
    Dataset ds;
    ds.openResult(ResultSet{{"h_dj"}, rows});
    DataGrid grid;
    grid.setDataset(&ds);
    QTemporaryDir dir;
    const QString book = dir.filePath("numbers.xlsx");
    ASSERT_TRUE(tl::xlsx::write_grids_workbook({&grid}, book));
    const auto sheet = tl::xlsx::test::read_sheet(book, 1);
    ASSERT_TRUE(sheet.error.isEmpty()) << sheet.error.toStdString();
    for (int row = 0; row < numbers.size(); ++row) {
        const QModelIndex cell = grid.model()->index(row, 0);
        const QString& shown = numbers[row].second;
        EXPECT_EQ(cell.data(Qt::DisplayRole).toString(), shown);
        EXPECT_EQ(tl::ui::cell_text(cell.data(Qt::EditRole), tl::ui::CellKind::Number), shown);
        // Row 0 of the grid is A2, below the title.
        const QString exported = "A" + QString::number(row + 2);
        EXPECT_TRUE(sheet.numbers.contains(exported)) << shown.toStdString();
        // Compared as doubles, so the notation used in the file does not matter, only that it
        // reads back as exactly the same value.
        EXPECT_EQ(sheet.cells.value(exported).toDouble(), numbers[row].first) << shown.toStdString();
    }
}

TEST(CellLimits, NonFiniteNumbersStayEmptyAndOverlongTextsAreCut) {
    const QString longest = QString(tl::xlsx::kMaxCellText, QChar(u'货'));
    // One unit over the limit in total: kMaxCellText - 1 letters and a surrogate pair. A plain cut
    // at the limit would keep the first half of the pair, so the whole pair has to go and the text
    // ends one unit short.
    const QString pairAtTheCut = QString(tl::xlsx::kMaxCellText - 1, 'x') + QStringLiteral("😀");  // two units
    const double inf = std::numeric_limits<double>::infinity();
    Dataset ds;
    ds.openResult(ResultSet{{"v", "t"},
                            {{std::nan(""), longest + "尾"}, {inf, pairAtTheCut}, {-inf, "正常"}, {1.5, QString()}}});
    DataGrid grid;
    grid.setDataset(&ds);
    QTemporaryDir dir;
    const QString book = dir.filePath("limits.xlsx");
    ASSERT_TRUE(tl::xlsx::write_grids_workbook({&grid}, book));
    const auto cells = sheet_cells(book, 1);
    // A2 to A4 are the NaN and both infinities. Had one been written as a number, read_sheet would
    // also have set its error.
    for (const char* empty : {"A2", "A3", "A4"}) EXPECT_FALSE(cells.contains(empty)) << empty;
    EXPECT_EQ(cells.value("A5"), "1.5");
    EXPECT_EQ(cells.value("B2"), longest) << "cut at the limit";
    EXPECT_EQ(cells.value("B3"), pairAtTheCut.left(tl::xlsx::kMaxCellText - 1)) << "a character is not split";
    EXPECT_EQ(cells.value("B4"), "正常");
}

TEST(CellLimits, CharactersXmlForbidsAreDropped) {
    // The two halves of one surrogate pair. Apart, as in the case with "y" between them, each is
    // invalid and dropped; side by side they form one character and are kept.
    const QChar high(char16_t(0xD83D)), low(char16_t(0xDE00));
    const struct {
        QString text, kept;
    } cases[] = {
        {QString("a") + QChar(char16_t(0xFFFE)) + "b" + QChar(char16_t(0xFFFF)) + "c", "abc"},
        {QString("货") + QChar(char16_t(0x01)) + QChar(char16_t(0x0B)) + QChar(char16_t(0x1F)) + "品", "货品"},
        {"tab\tline\nreturn\r", "tab\tline\nreturn\r"},
        {QString("x") + high + "y" + low + "z", "xyz"},
        {QString("pair ") + high + low, QString("pair ") + high + low},
        {QString(QChar(char16_t(0x07))), QString()},
    };
    ResultSet rs{{"t"}, {}};
    for (const auto& c : cases) rs.rows.append({c.text});
    Dataset ds;
    ds.openResult(rs);
    DataGrid grid;
    grid.setDataset(&ds);
    GridColumn title = grid.column(0);
    // Titles are cleaned by the same rule as values.
    title.title = QString("名") + QChar(char16_t(0x02)) + "称";
    grid.setColumn(0, title);
    QTemporaryDir dir;
    const QString book = dir.filePath("chars.xlsx");
    ASSERT_TRUE(tl::xlsx::write_grids_workbook({&grid}, book));
    const auto cells = sheet_cells(book, 1);
    EXPECT_EQ(cells.value("A1"), "名称");
    // Case i is in row i + 2. The carriage return comes back only if it was written escaped, since
    // an XML parser turns a bare one into a line feed.
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const QString ref = QString("A%1").arg(i + 2);
        EXPECT_EQ(cells.value(ref), cases[i].kept) << ref.toStdString();
    }
    // With six cases this is A7, the text made of one forbidden character. The loop above cannot
    // tell a missing cell from an empty one, so its absence is checked here.
    EXPECT_FALSE(cells.contains(QString("A%1").arg(std::size(cases) + 1))) << "nothing left to write";
}

TEST_F(ExportFixture, ExportOpensTheWorkbookWithTheDesktop) {
    tl::os::LaunchRecorder recorder;
    Dataset other;
    other.openResult(ResultSet{{"x"}, {{1}}});
    DataGrid second;
    second.setObjectName("DBGridEh1");  // a name taken: the sheet gets the default name
    second.setDataset(&other);
    const QString book = tl::xlsx::export_grids_eh_to_excel({&grid, &second});
    ASSERT_FALSE(book.isEmpty());
    EXPECT_EQ(recorder.opened, QStringList({QUrl::fromLocalFile(book).toString()}));
    // The second grid is the second sheet, in the order the grids were passed, even though both
    // have the same name.
    EXPECT_EQ(sheet_cells(book, 2).value("A2"), "1");
    // The export chose this path, so the fixture's temporary directory does not clear it away.
    QFile::remove(book);
}

TEST_F(ExportFixture, WithoutASpreadsheetProgramTheOperatorChoosesWhereTheWorkbookGoes) {
    tl::os::LaunchRecorder recorder;
    // Makes the desktop fail to open the file, which leads the export to ask for a place to save
    // it.
    recorder.desktopOpens = false;
    // The window title becomes the suggested file name.
    grid.setWindowTitle("货品资料");
    const QString chosen = dir.filePath("库存");
    tl::ui::FileDialogScript files;
    files.answer(chosen);
    tl::ui::MessageScript messages;
    const QString book = tl::xlsx::export_grids_eh_to_excel({&grid});
    EXPECT_EQ(book, chosen + ".xlsx") << "the extension is added when the operator typed none";
    EXPECT_EQ(sheet_cells(book, 1).value("B2"), "螺丝");
    ASSERT_EQ(files.asked().size(), 1);
    EXPECT_TRUE(files.asked()[0].suggested.endsWith("/货品资料.xlsx")) << files.asked()[0].suggested.toStdString();
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_TRUE(messages.shown()[0].text.contains(QDir::toNativeSeparators(book))) << "the operator is told where";
}

TEST_F(ExportFixture, CancellingTheChoiceKeepsNoWorkbookAndSaysNothing) {
    tl::os::LaunchRecorder recorder;
    recorder.desktopOpens = false;
    tl::ui::FileDialogScript files;
    // An empty answer stands for a cancelled dialog.
    files.answer(QString());
    tl::ui::MessageScript messages;
    messages.strict = true;
    QTemporaryDir temp;
    const QByteArray tmpdir = qgetenv("TMPDIR");
    // Points temporary files at an empty directory, so that a workbook left behind shows up there.
    // The variable belongs to the whole process and is put back below; the checks in between are
    // EXPECT, because a failing ASSERT would return before that.
    qputenv("TMPDIR", temp.path().toUtf8());
    EXPECT_TRUE(tl::xlsx::export_grids_eh_to_excel({&grid}).isEmpty());
    EXPECT_TRUE(QDir(temp.path()).isEmpty()) << "the temporary workbook is removed";
    if (tmpdir.isEmpty()) qunsetenv("TMPDIR");
    else qputenv("TMPDIR", tmpdir);
}

TEST_F(ExportFixture, ClosedDatasetShowsNothing) {
    tl::os::LaunchRecorder recorder;
    ds.close();
    EXPECT_TRUE(tl::xlsx::export_grids_eh_to_excel({&grid}).isEmpty());
    EXPECT_TRUE(recorder.opened.isEmpty());
}

TEST(LargeExport, HundredThousandRowsInAFewSeconds) {
    ResultSet rs{{"h_code", "h_name", "h_sl", "h_je"}, {}};
    rs.rows.reserve(100000);
    for (int i = 0; i < 100000; ++i) rs.rows.append({QString("H%1").arg(i), "货品", i, i * 1.5});
    Dataset ds;
    ds.openResult(rs);
    DataGrid grid;
    grid.setDataset(&ds);
    QTemporaryDir dir;
    QElapsedTimer timer;
    // Started after the rows are built and set, so only writing the workbook is timed.
    timer.start();
    ASSERT_TRUE(tl::xlsx::write_grids_workbook({&grid}, dir.filePath("big.xlsx")));
    EXPECT_LT(timer.elapsed(), 10000);
    // 100000 rows and the title row make 100001, which shows that the last row was written.
    EXPECT_TRUE(unzip(dir.filePath("big.xlsx"), "xl/worksheets/sheet1.xml").contains("<row r=\"100001\""));
}

}  // namespace
