// The first day a new user is walked through in the README, on the demo set and today's date,
// with the figures the README gives: a receipt by the box, a cash sale, the supplier paid,
// a stock count, the stock and profit reports, a print to PDF and an export. Each window is
// opened as its menu opens it and driven by its controls' names.
#include "doccash/cash_dialog.h"
#include "money/journal_queries.h"
#include "money/settlement_windows.h"
#include "platform/db/dataset.h"
#include "platform/ui/data_grid.h"
#include "platform_report/report_fixture.h"
#include "program_windows/window_walk.h"
#include "reports/report_window.h"
#include "shell/dm.h"
#include "shell/window_openers.h"
#include "support/documents/document_driver.h"
#include "support/message_script_guard.h"
#include "support/modal_dialog.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace tl::test {
namespace {

class FirstDayWalk : public RegisteredWindowsTest, public DocumentDriver {
protected:
    void SetUp() override {
        RegisteredWindowsTest::SetUp();
        if (IsSkipped()) return;
        signInToDemoRows();
    }
    void TearDown() override {
        closeWindow();
        RegisteredWindowsTest::TearDown();
    }

    // The operator's typing into a box of the window `window` (the document by default), then Enter.
    static void typeAndPressEnter(QWidget* window, const char* name, const QString& typed) {
        QWidget* box = window->findChild<QWidget*>(name);
        ASSERT_NE(box, nullptr) << name;
        window->window()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window->window()));
        if (auto* combo = qobject_cast<QComboBox*>(box)) combo->setEditText({});
        else if (auto* line = qobject_cast<QLineEdit*>(box)) line->clear();
        box->setFocus();
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // Clicks into the empty lines and types a goods code there, then Enter.
    void typeFirstCode(const QString& code) {
        tl::ui::DataGrid* grid = w->grid();
        grid->setFocus();
        QTest::keyClick(grid, code.at(0).toLatin1());
        QLineEdit* editor = nullptr;
        for (QLineEdit* e : grid->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible()) editor = e;
        ASSERT_NE(editor, nullptr) << "a typed key starts the first line";
        editor->setText(code);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    double lineNumber(const QString& field) const { return line(0, field).toDouble(); }
    double scalarNumber(const QString& sql, const QVariantList& params = {}) {
        return scalar(sql, params).toDouble();
    }

    double cashBalance() {
        const tl::money::JournalQuery q = tl::money::account_balances({QDate(2999, 12, 31), "现金", {}});
        for (const QVariantList& row : tl::shell::DM->adoc_main->select(q.sql, q.params).rows)
            if (row.value(0).toString() == "现金") return row.value(1).toDouble();
        return 0;
    }
    // Opens a report window as its menu does and reads it with its opening conditions.
    tl::reports::ReportWindow* openReport(const QString& windowClass) {
        auto* report = qobject_cast<tl::reports::ReportWindow*>(tl::shell::open_registered_window(windowClass, nullptr));
        EXPECT_NE(report, nullptr) << windowClass.toStdString();
        if (report && report->isFetching())
            EXPECT_TRUE(QSignalSpy(report, &tl::reports::ReportWindow::rowsArrived).wait(10000));
        return report;
    }
    // The report's shown row of goods `code`: the texts of the named columns.
    static QStringList reportRow(tl::reports::ReportWindow* report, const QString& code, const QStringList& fields) {
        tl::db::Dataset& rows = *report->grid()->dataset();
        for (int r = 0; r < rows.recordCount(); ++r) {
            if (rows.value(r, "h_code").toString() != code) continue;
            QStringList texts;
            for (const QString& field : fields) texts << QString::number(rows.value(r, field).toDouble());
            return texts;
        }
        return {};
    }
};

TEST_P(FirstDayWalk, TheReadmesFiguresHoldStepByStep) {
    ScriptedMessages script;

    // 2. Receive goods by the box: ten boxes of twelve at 150 a box.
    openWindow("Tfrm_jxc_cg_rk_zhu");
    typeAndPressEnter(w, "combox_kid", "G01");
    EXPECT_EQ(text("combox_kid").toStdString(), "G01-华东茶叶有限公司");
    EXPECT_FALSE(text("edit_lxr").isEmpty()) << "the supplier's contact follows";
    choose("combox_ckid", "一号仓");
    typeFirstCode("A001");
    EXPECT_EQ(line(0, "h_name").toStdString(), "红茶");
    EXPECT_EQ(line(0, "jy_h_jldw").toStdString(), "个");
    typeAndEnter("jy_h_jldw", "箱");
    EXPECT_EQ(lineNumber("jy_h_bv"), 12);
    EXPECT_EQ(lineNumber("jy_h_dj"), 150);
    typeAndEnter("jy_h_sl", "10");
    EXPECT_EQ(lineNumber("h_sl"), 120);
    EXPECT_EQ(lineNumber("h_dj"), 12.5);
    ASSERT_EQ(save().toStdString(), "保存成功");
    const QString receipt = text("edit_dh");
    EXPECT_TRUE(receipt.startsWith("CR")) << receipt.toStdString();
    approve();
    ASSERT_EQ(w->statusText().toStdString(), "审核成功");
    EXPECT_EQ(stock("A001"), 120);
    EXPECT_EQ(scalarNumber("select ws_je from jxc_cg_rk_zhu where dh=?", {receipt}), 1500);

    // 7. The printed receipt goes to a PDF named after the window and the document.
    const QString printed = tl::report::test::printed_text(w->windowTitle() + " " + receipt, [this] { run("Action_print"); });
    EXPECT_TRUE(printed.contains("1500.00")) << printed.toStdString();
    closeWindow();

    // 3. Sell 24 pieces at 18 and take the cash: the delivery is approved with it.
    openWindow("Tfrm_jxc_xs_ck_zhu");
    typeAndPressEnter(w, "combox_kid", "K01");
    EXPECT_EQ(text("combox_kid").toStdString(), "K01-城西便利店");
    choose("combox_ckid", "一号仓");
    typeFirstCode("A001");
    EXPECT_EQ(lineNumber("jy_h_dj"), 18);
    typeAndEnter("jy_h_sl", "24");
    EXPECT_EQ(lineNumber("h_je"), 432);
    ASSERT_EQ(save().toStdString(), "保存成功");
    const QString delivery = text("edit_dh");
    with_modal<tl::doccash::CashDialog>([this] { run(w->kind().toolbar.cash.action.toUtf8().constData()); },
                                        [](tl::doccash::CashDialog& d) {
                                            EXPECT_EQ(d.findChild<QComboBox*>("combox_zhid")->currentText().toStdString(), "现金");
                                            EXPECT_EQ(d.findChild<QComboBox*>("combox_fsid")->currentText().toStdString(), "现金");
                                            ScriptedMessages sure;
                                            sure.answer(true);
                                            d.findChild<QPushButton*>("BitBtn1")->click();
                                        });
    EXPECT_EQ(scalarNumber("select bit_en from jxc_xs_ck_zhu where dh=?", {delivery}), 1);
    EXPECT_EQ(stock("A001"), 96);
    closeWindow();

    // 4. Pay the supplier: Enter in the new line's 业务单号 brings the one unpaid receipt.
    auto* pay = qobject_cast<tl::money::SettlementWindow*>(tl::shell::open_registered_window("Tfrm_jxc_cg_yy_zhu", nullptr));
    ASSERT_NE(pay, nullptr);
    pay->findChild<QComboBox*>("combox_kid")->setCurrentText("G01-华东茶叶有限公司");
    pay->findChild<QComboBox*>("combox_bit_yf")->setCurrentText("应付冲款");
    pay->findChild<QComboBox*>("combox_zhid")->setCurrentText("现金");
    pay->findChild<QComboBox*>("combox_fsid")->setCurrentText("现金");
    pay->findChild<QAction*>("Action_rowadd")->trigger();
    pay->grid()->setCurrentIndex(pay->grid()->model()->index(pay->grid()->dataset()->recNo(), 0));
    QTest::keyClick(pay->grid(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(pay->grid()->dataset()->field("yw_dh").asString().toStdString(), receipt.toStdString());
    EXPECT_EQ(pay->grid()->dataset()->field("fk_je").asDouble(), 1500);
    pay->findChild<QAction*>("Action_save")->trigger();
    EXPECT_EQ(pay->findChild<QLabel*>("Panel_err")->text().toStdString(), "保存成功");
    script.answer(true);
    pay->findChild<QAction*>("Action_en")->trigger();
    EXPECT_EQ(pay->findChild<QLabel*>("Panel_err")->text().toStdString(), "审核成功");
    EXPECT_EQ(scalarNumber("select ws_je from jxc_cg_rk_zhu where dh=?", {receipt}), 0);
    EXPECT_EQ(cashBalance(), -1068) << "the demo's cash starts at nothing";
    pay->close();

    // 5. Count the stock: the book quantity comes in, one piece is missing.
    openWindow("Tfrm_jxc_kc_pd_zhu");
    choose("combox_ckid", "一号仓");
    choose("combox_kid", "G01-华东茶叶有限公司");
    run("N9");
    ASSERT_EQ(w->grid()->dataset()->recordCount(), 1);
    EXPECT_EQ(line(0, "h_code").toStdString(), "A001");
    EXPECT_EQ(lineNumber("kc_sl"), 96);
    typeAndEnter("pd_sl", "95");
    EXPECT_EQ(lineNumber("h_sl"), -1);
    ASSERT_EQ(save().toStdString(), "保存成功");
    approve();
    ASSERT_EQ(w->statusText().toStdString(), "审核成功");
    EXPECT_EQ(stock("A001"), 95);
    closeWindow();

    // 6. The stock, its worth and the day's profit as the reports show them.
    auto* amounts = openReport("Tfrm_jxc_kucunjerep");
    EXPECT_EQ(reportRow(amounts, "A001", {"kc_sl", "kc_je"}).join(" ").toStdString(), "95 1187.5");
    // 7. A report's PDF is named after its window and its type.
    const QString stockPrinted = tl::report::test::printed_text(
        amounts->kind().caption + " " + amounts->findChild<QComboBox*>("combox_rep")->currentText(),
        [amounts] { amounts->findChild<QAction*>("Action_print")->trigger(); });
    EXPECT_TRUE(stockPrinted.contains("1187.50")) << stockPrinted.toStdString();
    amounts->close();
    auto* profit = openReport("Tfrm_jxc_xs_lrrep");
    EXPECT_EQ(reportRow(profit, "A001", {"h_je", "cb_je", "lr_je"}).join(" ").toStdString(), "432 300 132");
    profit->close();
}

TL_ENGINES(FirstDayWalk);

}  // namespace
}  // namespace tl::test
