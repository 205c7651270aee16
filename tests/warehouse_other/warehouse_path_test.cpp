// A1 (boxes of 12) along the warehouse's documents, each typed in its window as the operator
// types it: two boxes received, one moved to 二号仓库, that warehouse counted two pieces short,
// the other box issued. Each document is found again in its list, printed and exported with
// the figures typed, in the unit typed; the stock reports show what the documents moved.
#include "platform/db/dataset.h"
#include "platform/ui/data_grid.h"
#include "reports/register_reports.h"
#include "reports/report_window.h"
#include "shell/dm.h"
#include "shell/window_openers.h"
#include "support/documents/document_path.h"
#include "support/filter_controls.h"
#include "support/grid_typing.h"
#include "support/message_script_guard.h"
#include "warehouse/dm_jxc_kc.h"
#include "warehouse_other/in_out_fixture.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateEdit>
#include <QDir>
#include <QRegularExpression>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace tl::test {
namespace {

using namespace document_path;

// Adds the transfer, count and report windows to the in/out fixture. Documents go through the
// inherited window `w`, while a stock report lives beside it in `report`, at most one at a time.
class WarehousePath : public InOutTest {
protected:
    void SetUp() override {
        InOutTest::SetUp();
        if (IsSkipped()) return;
        new tl::warehouse::TDM_JXC_KC(tl::shell::DM);
        tl::reports::register_reports();
        for (const char* file : {"rep/JXC_KC_DB.frf", "set/jxc_kc_db.ini", "set/jxc_kc_db_select.ini",
                                 "rep/JXC_KC_PD.frf", "set/jxc_kc_pd.ini", "set/jxc_kc_pd_select.ini",
                                 "set/jxc_qtru_select.ini", "set/jxc_qtchu_select.ini", "pic/load.jpg"})
            copy_beside_program(file);
        for (const char* folder : {"rep", "set"})
            for (const QString& file : QDir(QCoreApplication::applicationDirPath() + "/" + folder)
                                           .entryList({"*kucun*rep_*.*", "*KUCUN*REP_*.*"}, QDir::Files))
                copy_beside_program(QString(folder) + "/" + file);
        // The seed's warehouses are not enough for a transfer; this one must exist before the
        // windows open, because the test picks it by name.
        exec("insert into zl_ck (name, wid, bit_en) values ('二号仓库', 1, 1)");
        exec("update zl_hp_hj set bit_xs = 1");  // the transfer's lines take the box too
    }
    void TearDown() override {
        // The report is closed before the base TearDown takes the data modules away. Deferred
        // deletions are sent by hand, since no event loop runs here to deliver them.
        if (report) report->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        InOutTest::TearDown();
    }

    // Types into the grid's current line, in the order given. The record number is asked for again
    // before each cell, so the typing follows the current line.
    void typeLine(const std::vector<std::pair<QString, QString>>& cells) {
        for (const auto& [field, typed] : cells)
            type_and_enter(*w->grid(), w->grid()->dataset()->recNo(), field, typed);
    }
    // Each line of the grid as these fields' texts, numbers without trailing zeros.
    QStringList shownLines(const QStringList& fields) const {
        QStringList shown;
        for (int row = 0; row < w->grid()->dataset()->recordCount(); ++row) {
            QStringList cells;
            for (const QString& field : fields) {
                bool number = false;
                // Text that does not parse as a number, an empty cell included, is kept as it
                // stands. A cell reading "360.00" becomes "360", so expectations need not know the
                // grid's decimals. QString::number keeps six significant digits, so larger figures
                // would come out rounded.
                const double value = line(row, field).toDouble(&number);
                cells << (number ? QString::number(value) : line(row, field));
            }
            shown << cells.join(' ');
        }
        return shown;
    }
    // The patterns are unanchored regular expressions: each may match anywhere in the printed
    // text, and \s+ absorbs whatever spacing the layout puts between columns.
    static void expectPrinted(const QString& printedText, const QStringList& patterns) {
        for (const QString& pattern : patterns)
            EXPECT_TRUE(QRegularExpression(pattern).match(printedText).hasMatch()) << pattern.toStdString() << "\n"
                                                                                   << printedText.toStdString();
    }
    // "quantity/amount" of A1 in `warehouse` as the ledger holds it.
    QString held(const char* warehouse) {
        // An aggregate without grouping returns one row even when nothing matches, and coalesce
        // turns its nulls into zeros. So rows[0] exists and a warehouse without A1 reads "0/0".
        const tl::db::ResultSet r = tl::shell::DM->adoc_main->select(
            "select coalesce(sum(S.kc_sl), 0), coalesce(sum(S.kc_je), 0) from vjxc_kucun_zhu S "
            "join zl_ck C on C.autoid=S.ckid where S.h_code='A1' and C.name=?",
            {warehouse});
        return QString::number(r.rows[0][0].toDouble()) + '/' + QString::number(r.rows[0][1].toDouble());
    }

    // The rows of the stock report `windowClass` of type `type` for A1, over today.
    const tl::db::Dataset& reportRows(const char* windowClass, const QString& type) {
        // The returned rows belong to the open report's grid, so a caller must finish reading them
        // before the next call, which closes that window.
        if (report) report->close();
        report = qobject_cast<tl::reports::ReportWindow*>(tl::shell::open_registered_window(windowClass, nullptr));
        EXPECT_NE(report, nullptr) << windowClass;
        // A fetch begun by opening the window must finish first, or its rowsArrived could be taken
        // for the answer to the filtered query below.
        if (report->isFetching()) QSignalSpy(report.data(), &tl::reports::ReportWindow::rowsArrived).wait(10000);
        set_control(report, "combox_rep", type);
        set_control(report, "Edit_h_code", "A1");
        // The date fields are set only where the report has them, so one helper serves reports
        // with and without a period.
        if (auto* from = report->findChild<QDateEdit*>("dtp_begrq")) from->setDate(QDate::currentDate());
        if (auto* to = report->findChild<QDateEdit*>("dtp_endrq")) to->setDate(QDate::currentDate());
        // The spy is in place before the query starts, so an early signal is not lost; if the
        // fetch is already over, there is nothing to wait for.
        QSignalSpy arrived(report.data(), &tl::reports::ReportWindow::rowsArrived);
        trigger(report, "Action_select");
        if (report->isFetching()) EXPECT_TRUE(arrived.wait(10000));
        return *report->grid()->dataset();
    }

    // A QPointer turns null once the window is deleted, so the checks before closing never touch a
    // dead window.
    QPointer<tl::reports::ReportWindow> report;
};

TEST_P(WarehousePath, BoxesReceivedMovedCountedAndIssued) {
    const QStringList inBoxes{"h_code", "jy_h_jldw", "jy_h_sl", "jy_h_dj", "h_je"};

    // two boxes received at 360
    openFilled("Tfrm_jxc_qtru_zhu", "其他入库");
    run("Action_rowadd");
    typeAndEnter("h_code", "A1");
    // The new line must start in boxes, because the 2 and 360 typed next are a box quantity and a
    // box price.
    ASSERT_EQ(line(0, "jy_h_jldw"), "箱");
    typeLine({{"jy_h_sl", "2"}, {"jy_h_dj", "360"}});
    ASSERT_EQ(save(), "保存成功");
    const QString receipt = text("edit_dh");
    approve();
    ASSERT_EQ(w->statusText(), "审核成功");
    reopen_from_list(*this, "Tfrm_jxc_qtru_zhu", "Tfrm_jxc_qtru_select", receipt);
    EXPECT_EQ(shownLines(inBoxes), QStringList{"A1 箱 2 360 720"});
    expectPrinted(printed(*this), {"箱\\s+2\\s+360\\.00\\s+720\\.00"});
    export_holds_the_grid(*this);
    // The ledger counts pieces: 2 boxes × 12 = 24, worth 2 × 360 = 720, or 30 a piece.
    EXPECT_EQ(held("一号仓库"), "24/720");

    // one box moved to 二号仓库
    closeWindow();
    openWindow("Tfrm_jxc_kc_db_zhu");
    choose("combox_ckid", "一号仓库");
    choose("combox_hkid", "无");
    choose("combox_kid", "G01-华东五金");
    // combox_ckid is the warehouse the goods leave and combox_ckid_m the one they enter.
    choose("combox_ckid_m", "二号仓库");
    choose("combox_hkid_m", "无");
    run("Action_rowadd");
    typeAndEnter("h_code", "A1");
    ASSERT_EQ(line(0, "jy_h_jldw"), "箱");
    typeLine({{"jy_h_sl", "1"}, {"jy_h_dj", "360"}});
    ASSERT_EQ(save(), "保存成功");
    const QString transfer = text("edit_dh");
    approve();
    ASSERT_EQ(w->statusText(), "审核成功");
    // One box is 12 pieces worth 360, taken from 24/720 here and added there; the total over both
    // warehouses is unchanged.
    EXPECT_EQ(held("一号仓库"), "12/360");
    EXPECT_EQ(held("二号仓库"), "12/360");
    reopen_from_list(*this, "Tfrm_jxc_kc_db_zhu", "Tfrm_jxc_kc_db_select", transfer);
    EXPECT_EQ(shownLines(inBoxes + QStringList{"ck_name", "ck_name_m"}),
              QStringList{"A1 箱 1 360 360 一号仓库 二号仓库"});
    expectPrinted(printed(*this), {"箱\\s+1\\s+360\\.00\\s+360\\.00"});
    export_holds_the_grid(*this);

    // 二号仓库 counted: ten pieces where the books hold twelve
    closeWindow();
    openWindow("Tfrm_jxc_kc_pd_zhu");
    choose("combox_kid", "G01-华东五金");
    choose("combox_ckid", "二号仓库");
    run("N9");
    // N9 alone brings in the line, without Action_rowadd: A1 is the one item 二号仓库 holds.
    ASSERT_EQ(w->grid()->dataset()->recordCount(), 1);
    const QString piece = line(0, "jy_h_jldw");
    EXPECT_NE(piece, "箱");
    typeLine({{"pd_sl", "10"}, {"h_dj", "30"}});
    // Booked 12, counted 10, so the difference is 10 − 12 = −2, and at 30 a piece the amount is
    // −60.
    const QStringList counted{"A1 " + piece + " 二号仓库 12 10 -2 30 -60"};
    const QStringList countFields{"h_code", "jy_h_jldw", "ck_name", "kc_sl", "pd_sl", "h_sl", "h_dj", "h_je"};
    EXPECT_EQ(shownLines(countFields), counted);
    ASSERT_EQ(save(), "保存成功");
    const QString count = text("edit_dh");
    approve();
    ASSERT_EQ(w->statusText(), "审核成功");
    // The approved shortage comes off the ledger: 12 − 2 = 10 pieces and 360 − 60 = 300.
    EXPECT_EQ(held("二号仓库"), "10/300");
    reopen_from_list(*this, "Tfrm_jxc_kc_pd_zhu", "Tfrm_jxc_kc_pd_select", count);
    EXPECT_EQ(shownLines(countFields), counted);
    expectPrinted(printed(*this), {"12\\s+10\\s+-2\\s+30\\.00\\s+-60\\.00"});
    export_holds_the_grid(*this);

    // the box left in 一号仓库 issued at what it cost
    openFilled("Tfrm_jxc_qtchu_zhu", "其他出库");
    run("Action_rowadd");
    typeAndEnter("h_code", "A1");
    // 400 is deliberately not the cost. The system cost box stays ticked as the window opens, so
    // approval reprices the line at the 12 pieces taken, 12 × 30 = 360, which the reopened
    // document must show.
    typeLine({{"jy_h_sl", "1"}, {"jy_h_dj", "400"}});
    ASSERT_EQ(save(), "保存成功");
    const QString issue = text("edit_dh");
    approve();
    ASSERT_EQ(w->statusText(), "审核成功");
    EXPECT_EQ(held("一号仓库"), "0/0");
    reopen_from_list(*this, "Tfrm_jxc_qtchu_zhu", "Tfrm_jxc_qtchu_select", issue);
    EXPECT_EQ(shownLines(inBoxes), QStringList{"A1 箱 1 360 360"});
    expectPrinted(printed(*this), {"箱\\s+1\\s+360\\.00\\s+360\\.00"});
    export_holds_the_grid(*this);
    closeWindow();

    const tl::db::Dataset& onHand = reportRows("Tfrm_jxc_kucunrep", "货品库存汇总");
    // Only 二号仓库 is listed, since the issue left nothing in 一号仓库.
    ASSERT_EQ(onHand.recordCount(), 1);
    EXPECT_EQ(onHand.value(0, "ck_name").toString(), "二号仓库");
    EXPECT_EQ(onHand.value(0, "kc_sl").toDouble(), 10);

    const tl::db::Dataset& moves = reportRows("Tfrm_jxc_kucunhisrep", "出入库明细");
    QStringList shown;
    for (int r = 0; r < moves.recordCount(); ++r)
        shown << moves.value(r, "dh").toString() + " " + moves.value(r, "ck_name").toString() + " " +
                     QString::number(moves.value(r, "rk_sl").toDouble()) + " " +
                     QString::number(moves.value(r, "ck_sl").toDouble()) + " " +
                     QString::number(moves.value(r, "rk_je").toDouble()) + " " +
                     QString::number(moves.value(r, "ck_je").toDouble());
    shown.sort();
    // Four documents give five rows, as the transfer goes out of one warehouse and into the other.
    // The figures are quantity in, quantity out, amount in, amount out. In total 36 − 26 = 10
    // pieces and 1080 − 780 = 300, matching the ledger after the count and issue. Both lists are
    // sorted, so the report's row order does not matter.
    QStringList expected{receipt + " 一号仓库 24 0 720 0", transfer + " 一号仓库 0 12 0 360",
                         transfer + " 二号仓库 12 0 360 0", count + " 二号仓库 0 2 0 60",
                         issue + " 一号仓库 0 12 0 360"};
    expected.sort();
    EXPECT_EQ(shown, expected);
}

TL_ENGINES(WarehousePath);

}  // namespace
}  // namespace tl::test
