// The receipt list driven as the operator drives it: footers, layout, reset, opening the
// chosen receipt in the receipt window, printing the rows in their sort order, export.
#include "docengine/document_field_panel.h"
#include "doclist/document_lists.h"
#include "doclist_lists/list_fixture.h"
#include "docservices/column_layout_registry.h"
#include "platform/db/dataset.h"
#include "platform/os/launch_recorder.h"
#include "platform/os/program_dir.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/mdi_host.h"
#include "platform_report/report_fixture.h"
#include "platform_xlsx/workbook_reader.h"
#include "purchasing/purchase_receipt_window.h"
#include "support/message_script_guard.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace tl::test {

using tl::purchasing::frm_jxc_cg_rk_zhu;

class ReceiptList : public ListTest {
protected:
    // Moves the dataset's current row, the one Action_ok opens. FAIL returns from this helper
    // alone, so the calling test would still go on.
    void selectRow(const QString& dh) {
        tl::db::Dataset& rows = *list->grid()->dataset();
        for (int r = 0; r < rows.recordCount(); ++r) {
            if (rows.value(r, "dh").toString() != dh) continue;
            rows.moveTo(r);
            return;
        }
        FAIL() << "no row " << dh.toStdString();
    }
    // Widens the range by one day, which adds CR0004, and runs the query again, since a changed
    // date does not reload the rows by itself.
    void fromYesterday() {
        list->findChild<QDateEdit*>("dtp_begrq")->setDate(today.addDays(-1));
        trigger(list, "Action_select");
    }
};

// No query is triggered here: opening the list already loads today's rows.
TEST_P(ReceiptList, OpensOnTodayWithTitlesFootersAndTheLayoutDialog) {
    openReceiptList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->objectName(), "frm_jxc_cg_rk_select");
    EXPECT_EQ(list->windowTitle(), "单据查询");
    EXPECT_EQ(list->findChild<QDateEdit*>("dtp_begrq")->date(), today);
    EXPECT_EQ(list->findChild<QComboBox*>("combox_kid")->count(), 2);
    EXPECT_EQ(list->grid()->column(2).title, "供应商");  // the shipped layout file
    tl::ui::DataGrid& grid = *list->grid();
    EXPECT_EQ(grid.footerText(0), "合计");
    // CR0001, CR0002 and CR0005 count; CR0003 belongs to an unseen outlet and CR0004 to yesterday.
    // Column 7 is 100 + 200 + 30 = 330 and column 10 is 117 + 224 + 30 = 371.
    const std::pair<int, double> sums[] = {{7, 330}, {8, 51}, {9, 10}, {10, 371}};
    for (const auto& [column, sum] : sums) EXPECT_EQ(grid.footerText(column).toDouble(), sum) << column;
    // Just the receipt list was opened, yet the layout entries of all three purchase lists must be
    // enabled, which therefore rests on their registration.
    for (const char* owner : {"Tfrm_jxc_cg_yd_select_set", "Tfrm_jxc_cg_rk_select_set", "Tfrm_jxc_cg_th_select_set"})
        EXPECT_TRUE(tl::docservices::layout_entry_enabled(*tl::docservices::find_layout_entry(owner))) << owner;
}

// The rows are emptied first by filters that match nothing. If the reset ran a query, today's
// three receipts would come back and the last check would fail.
TEST_P(ReceiptList, ResetEmptiesTheFiltersAndKeepsTheRows) {
    openReceiptList();
    for (const char* control :
         {"Edit_dh", "combox_kid", "Edit_lx_info", "Edit_hp_info", "Edit_ry_info", "Edit_zy_info"})
        setFilter(control, "x");
    fromYesterday();
    ASSERT_TRUE(shownNumbers().isEmpty());
    // The reset now meets one filter that is already empty and an end date other than today,
    // besides the five filled filters.
    setFilter("Edit_dh", {});
    list->findChild<QDateEdit*>("dtp_endrq")->setDate(today.addDays(-1));
    trigger(list, "Action_chong");
    for (const char* control :
         {"Edit_dh", "combox_kid", "Edit_lx_info", "Edit_hp_info", "Edit_ry_info", "Edit_zy_info"})
        EXPECT_EQ(filterText(control), "") << control;
    EXPECT_EQ(list->findChild<QDateEdit*>("dtp_begrq")->date(), today);
    EXPECT_EQ(list->findChild<QDateEdit*>("dtp_endrq")->date(), today);
    EXPECT_TRUE(shownNumbers().isEmpty()) << "no query until 查询";
}

TEST_P(ReceiptList, WithoutALayoutFileTheFirstQueryWritesOneTitledByFieldNames) {
    const QString file = tl::os::beside_program("set/jxc_cg_rk_select.ini");
    // SetUp has copied the shipped layout, so it must go before the list opens and reads it.
    QFile::remove(file);
    openReceiptList();
    EXPECT_EQ(list->grid()->column(2).title, "k_name");
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(written.readAll()).contains("Title=k_name"));
}

// A1 is on lines of CR0001 and CR0002, so two rows remain. The filter picks receipts, not lines:
// opening CR0001 still brings its three lines.
TEST_P(ReceiptList, OkShowsTheChosenReceiptAndMinimisesTheList) {
    openReceiptList();
    setFilter("Edit_hp_info", "A1");
    trigger(list, "Action_select");
    selectRow("CR0001");
    trigger(list, "Action_ok");
    EXPECT_EQ(frm_jxc_cg_rk_zhu->headerPanel()->text("edit_dh"), "CR0001");
    EXPECT_EQ(frm_jxc_cg_rk_zhu->headerPanel()->text("combox_kid"), "G01-华东五金");
    EXPECT_EQ(frm_jxc_cg_rk_zhu->grid()->dataset()->recordCount(), 3);
    EXPECT_TRUE(list->isMinimized());

    // 查询 in the receipt window brings the same list back as it was
    tl::doclist::DocumentListWindow* before = list;
    // The registered list is reused rather than built again, which is why its filter text and its
    // two rows survive.
    trigger(frm_jxc_cg_rk_zhu, "Action_select");
    EXPECT_EQ(tl::doclist::document_list("Tfrm_jxc_cg_rk_select"), before);
    EXPECT_EQ(filterText("Edit_hp_info"), "A1");
    EXPECT_EQ(shownNumbers().size(), 2);

    // the list goes with its document window
    frm_jxc_cg_rk_zhu->close();
    // The lookup gives null once the deferred deletion has run; from here on `list` must not be
    // used.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(tl::doclist::document_list("Tfrm_jxc_cg_rk_select"), nullptr);
}

// A double click on a row opens that document, as 查看单据 does: the receipt comes to the
// front of the main window with it, and the list is left minimised, not editing the row.
TEST_P(ReceiptList, ADoubleClickOnARowShowsThatReceipt) {
    // The host exists before the windows so that they open inside it, and it is sized and shown so
    // that the grid has real cell geometry to click on.
    tl::ui::MdiHost host;
    host.resize(1200, 800);
    host.show();
    openReceiptList();
    setFilter("Edit_hp_info", "A1");
    trigger(list, "Action_select");
    tl::ui::DataGrid& grid = *list->grid();
    const int row = int(shownNumbers().indexOf("CR0002"));
    ASSERT_GE(row, 0);
    // A hidden column has no visible rectangle, so the click is aimed at the first column that
    // shows.
    int column = 0;
    while (grid.isColumnHidden(column)) ++column;
    // Lets pending layout work finish before the cell's position is measured.
    QCoreApplication::processEvents();
    const QPoint cell = grid.visualRect(grid.model()->index(row, column)).center();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell);  // a double click follows a press
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell);
    QCoreApplication::processEvents();
    EXPECT_EQ(frm_jxc_cg_rk_zhu->headerPanel()->text("edit_dh"), "CR0002");
    EXPECT_EQ(frm_jxc_cg_rk_zhu->headerPanel()->text("combox_kid"), "G02-华南电器");
    // Cell editors are children of the viewport, so a visible one would mean that the double click
    // had started editing.
    for (const QWidget* editor : grid.viewport()->findChildren<QWidget*>()) EXPECT_FALSE(editor->isVisible());
    // Inside a host it is the surrounding sub-window that is minimised, so the state is asked of
    // that and not of the list itself.
    EXPECT_TRUE(list->subWindow()->isMinimized());
    ASSERT_NE(host.activeSubWindow(), nullptr);
    EXPECT_EQ(host.activeSubWindow()->widget(), frm_jxc_cg_rk_zhu.data());
}

// Yesterday's receipt is included, so the ys_je total is 117 + 224 + 50 + 30 = 421, expected both
// as 421.00 and written out in words.
TEST_P(ReceiptList, PrintsTheRowsShownInTheirSortOrderWithTotals) {
    openReceiptList();
    fromYesterday();
    QHeaderView* titles = list->grid()->horizontalHeader();
    // The header signal is emitted directly, in place of a mouse click; the first emission sorts
    // ascending and the second turns the order round.
    emit titles->sectionClicked(0);
    emit titles->sectionClicked(0);  // descending
    const QString printed = tl::report::test::printed_text(list->windowTitle(), [this] {
        ScriptedMessages script;
        trigger(list, "Action_print");
    });
    const QStringList order{"CR0005", "CR0004", "CR0002", "CR0001"};
    // Each number must occur earlier in the printed text than the one after it, which ties the
    // print to the grid's order.
    for (int i = 1; i < order.size(); ++i)
        EXPECT_LT(printed.indexOf(order[i - 1]), printed.indexOf(order[i])) << printed.toStdString();
    EXPECT_GE(printed.indexOf("CR0001"), 0);
    for (const QString& shown :
         {QStringLiteral("华南电器"), QStringLiteral("421.00"), QStringLiteral("肆佰贰拾壹圆整")})
        EXPECT_TRUE(printed.contains(shown)) << shown.toStdString() << "\n" << printed.toStdString();
}

TEST_P(ReceiptList, ExportsTheGridWithItsTitles) {
    openReceiptList();
    // Records the file the export opens, so the test can find the workbook from its URL.
    tl::os::LaunchRecorder recorder;
    trigger(list, "Action_excel");
    ASSERT_EQ(recorder.opened.size(), 1);
    const QString book = QUrl(recorder.opened.first()).toLocalFile();
    const auto sheet = tl::xlsx::test::read_sheet(book, 1);
    // Removed before the assertions, so a failed check leaves no workbook behind.
    QFile::remove(book);
    ASSERT_TRUE(sheet.error.isEmpty()) << sheet.error.toStdString();
    EXPECT_EQ(sheet.cells.value("A1"), "单据编号");
    EXPECT_EQ(sheet.cells.value("C1"), "供应商");
    // Sorted because the order of the rows is not the point here; the titles take row 1 and the
    // three receipts rows 2 to 4.
    QStringList numbers{sheet.cells.value("A2"), sheet.cells.value("A3"), sheet.cells.value("A4")};
    numbers.sort();
    EXPECT_EQ(numbers, (QStringList{"CR0001", "CR0002", "CR0005"}));
    EXPECT_EQ(sheet.cells.value("A5"), "");
}

// A long list shows its first page at once with the sums of every row, reads on as the
// operator scrolls to its end, and reads every row for an export.
TEST_P(ReceiptList, ALongListShowsAPageWithTheWholeListsSumsAndReadsOnWhenScrolledOrExported) {
    // Earlier than the 09:00 of CR0001, so the added receipts come first; four padded digits make
    // their text order the same as their number order.
    const QString early = today.toString("yyyy-MM-dd") + " 08:00:00";
    // Inserted before the list opens, so its first query meets them. Each carries 2 in h_je and
    // ys_je, which adds 250 x 2 = 500 to the 330 of the fixture.
    for (int i = 1; i <= 250; ++i)
        exec("insert into jxc_cg_rk_zhu (dh, rq, uid, yw_kind, wid, kid, h_je, ys_je) select ?, ?, 0, '采购入库', "
             "W.autoid, K.autoid, 2, 2 from csys_wd W, zl_qy_gys K where W.name = '总部' and K.K_name = '华东五金'",
             {QString("CP%1").arg(i, 4, 10, QChar('0')), early});
    openReceiptList();
    tl::ui::DataGrid& grid = *list->grid();
    // Refers to the grid's own dataset, so its count grows as further pages are read: 100, then
    // 200, then 250 + 3 = 253.
    const tl::db::Dataset& rows = *grid.dataset();
    EXPECT_EQ(rows.recordCount(), 100);
    EXPECT_EQ(rows.value(0, "dh").toString(), "CP0001") << "in the order of date and number";
    EXPECT_EQ(grid.footerText(7).toDouble(), 330 + 500) << "the sum of every row, read or not";
    // The scroll bar has no range until the grid has been laid out, and without a range setValue
    // could not reach the end.
    QCoreApplication::processEvents();
    QScrollBar* bar = grid.verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    // Arriving at the end reads one more page, not the whole rest.
    bar->setValue(bar->maximum());
    EXPECT_EQ(rows.recordCount(), 200);
    tl::os::LaunchRecorder recorder;
    trigger(list, "Action_excel");
    ASSERT_EQ(recorder.opened.size(), 1);
    QFile::remove(QUrl(recorder.opened.first()).toLocalFile());
    EXPECT_EQ(rows.recordCount(), 253);
    EXPECT_EQ(grid.footerText(7).toDouble(), 830) << "summed over the rows, all read";
}

// gtest runs TEST_P cases through an instantiation, which this macro supplies for the fixture.
TL_ENGINES(ReceiptList);

}  // namespace tl::test
